#pragma once

#include "Engine/Core/Color.h"
#include "Game/Namespaces.h"

namespace Content {

using namespace Tarnwell::Areas;

namespace Palette {
inline constexpr Color Ink = Color::Hex(0x33305a);
inline constexpr Color SoftInk = Color::Hex(0x8f88a8);
inline constexpr Color Paper = Color::Hex(0xfff8e7);
inline constexpr Color Sand = Color::Hex(0xeadfc4);
inline constexpr Color Cream = Color::Hex(0xf3ead2);
/// The slate on which a sum is explained.
inline constexpr Color Board = Color::Hex(0x454180);
inline constexpr Color White{};
inline constexpr Color Yellow = Color::Hex(0xffcf5c);
inline constexpr Color Gold = Color::Hex(0xffac1d);
inline constexpr Color Green = Color::Hex(0x7fd162);
inline constexpr Color Blue = Color::Hex(0x2f7fcb);
inline constexpr Color Red = Color::Hex(0xee4061);
}  // namespace Palette

/// What lies over what on the screen. Of two equal layers, the one that was made later is on top.
enum class Layer { Controls, Panel, Overlay, Menu, Dialog, Gate, Curtain, Diagnostics };

}  // namespace Content
