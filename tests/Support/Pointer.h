#pragma once

#include "Engine/Drawing/View.h"
#include "Engine/Ui/Input.h"

/// A finger or the mouse, at points of the view.
namespace Pointer {

inline void Press(Engine::Vec2 point) {
  Engine::Input::Instance().Press(Engine::View::Current().ToPixels(point));
}

inline void Move(Engine::Vec2 point) {
  Engine::Input::Instance().Move(Engine::View::Current().ToPixels(point));
}

inline void Release(Engine::Vec2 point) {
  Engine::Input::Instance().Release(Engine::View::Current().ToPixels(point));
}

inline void Swipe(Engine::Vec2 from, Engine::Vec2 to) {
  Press(from);
  Move(to);
  Release(to);
}

inline void Tap(Engine::Vec2 point) {
  Swipe(point, point);
}

/// Positive notches turn the wheel away from the user.
inline void Wheel(Engine::Vec2 point, float notches) {
  Engine::Input::Instance().Scroll(Engine::View::Current().ToPixels(point), {0, notches});
}

}  // namespace Pointer
