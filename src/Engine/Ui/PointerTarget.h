#pragma once

#include "Engine/Drawing/Visual.h"
#include "Engine/Reactive/Event.h"

namespace Engine {

/// Makes its object's rectangle something that a finger or the mouse lands on, so that nothing behind it is
/// reached. Each event carries the pointer's position in the view.
class PointerTarget : public Visual {
 public:
  /// Whether drags that begin on this object, or on a descendant that does not take them, come here.
  bool takesDrags = false;

  Event<Vec2> pointerDown;
  /// Follows every `pointerDown`, also when the press turns into a drag of something else.
  Event<Vec2> pointerUp;
  /// Carries the position at which the press began.
  Event<Vec2> dragBegan;
  Event<Vec2> dragged;
  Event<Vec2> dragEnded;
  /// Notches of the mouse wheel over a target that takes drags.
  Event<Vec2> scrolled;

  /// Whether a point of the view lands on it, unless something else is in front.
  bool Covers(Vec2 point, const Appearance& appearance) const {
    return appearance.receivesPointer && appearance.clip.Contains(point) &&
           Owner().LocalRect().Contains(appearance.transform.Inverse().Point(point));
  }

  /// Whether a tap means something here now, rather than just being stopped.
  virtual bool InvitesTap() const { return false; }

 protected:
  friend class Input;

  /// A press that was released over the same target.
  virtual void OnTap(Vec2 /*point*/) {}
};

/// A thing in the world that waits to be touched.
class Collider2D final : public PointerTarget {
 public:
  bool InvitesTap() const override { return true; }
};

/// A control that can be switched off.
class Selectable : public PointerTarget {
 public:
  bool interactable = true;

  bool InvitesTap() const override { return interactable; }
};

}  // namespace Engine
