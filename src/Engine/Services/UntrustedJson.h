#pragma once

#include <string_view>

#include "Engine/Core/Json.h"

namespace Engine {

/// For text that did not ship with the game. Throws for anything but JSON, and for deep nesting: copying or
/// writing a value recurses, and would overflow the stack.
Json ParseUntrustedJson(std::string_view text);

}  // namespace Engine
