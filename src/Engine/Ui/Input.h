#pragma once

#include <string>

#include "Engine/Ui/PointerTarget.h"

namespace Engine {

/// Where the device's input enters the scene. Mouse and touch are one pointer, in window pixels from the top
/// left, and go through one hit test.
class Input final {
 public:
  static Input& Instance();

  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel);
  void Scroll(Vec2 pixel, Vec2 notches);

  void Type(const std::string& text) const { typed.Emit(text); }
  void Backspace() const { erased.Emit(); }
  void Back() const { backPressed.Emit(); }

  /// The topmost target at a point of the view.
  static Ref<PointerTarget> TargetAt(Vec2 point);

  /// The control that typed text is meant for. A press anywhere else clears it.
  Ref<PointerTarget> focus;

  Event<const std::string&> typed;
  Event<> erased;
  Event<> backPressed;

 private:
  void BeginDrag(Vec2 point);

  Ref<PointerTarget> pressed_;
  Ref<PointerTarget> dragging_;
  Vec2 pressPoint_{};
};

}  // namespace Engine
