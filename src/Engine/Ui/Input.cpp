/*
 * Turns pointer calls into events on scene targets. `Press` finds the topmost target and holds it
 * in `pressed_`; once the pointer strays past the threshold, `BeginDrag` gives the gesture to the
 * nearest drag taker among the target and its ancestors. `Release` then ends the drag, or ends the
 * press and may tap.
 */
#include "Engine/Ui/Input.h"

#include "Engine/Core/Slots.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Drawing/View.h"

namespace Engine {
namespace {

/// A small finger wobbles; less than this is still a tap.
constexpr float DragThreshold = 18;

Ref<PointerTarget> DragTargetFor(const Ref<PointerTarget>& target) {
  for (Ref<SceneObject> object = target ? Ref(target->Owner()) : nullptr; object; object = object->Parent()) {
    auto candidate = object->Get<PointerTarget>();
    if (candidate && candidate->takesDrags && candidate->IsRunning()) return candidate;
  }
  return {};
}

}  // namespace

Input& Input::Instance() {
  return Slot<Input>();
}

void Input::Press(Vec2 pixel) {
  if (pressed_ || dragging_) return;
  pressPoint_ = View::Current().FromPixels(pixel);
  pressed_ = TargetAt(pressPoint_);
  if (focus != pressed_) focus = {};
  if (pressed_) pressed_->pointerDown.Emit(pressPoint_);
}

void Input::Move(Vec2 pixel) {
  const Vec2 point = View::Current().FromPixels(pixel);
  // With nothing pressed `BeginDrag` finds no target, so plain hovering has no effect.
  if (!dragging_ && glm::distance(point, pressPoint_) > DragThreshold) BeginDrag(point);
  if (dragging_) dragging_->dragged.Emit(point);
}

void Input::Release(Vec2 pixel) {
  const Vec2 point = View::Current().FromPixels(pixel);
  if (const auto target = std::exchange(dragging_, {})) target->dragEnded.Emit(point);
  if (const auto target = std::exchange(pressed_, {})) {
    target->pointerUp.Emit(point);
    // This hit test runs after `pointerUp`, so it sees whatever the handlers changed in the scene.
    if (TargetAt(point) == target) target->OnTap(point);
  }
}

void Input::Scroll(Vec2 pixel, Vec2 notches) {
  if (const auto target = DragTargetFor(TargetAt(View::Current().FromPixels(pixel)))) {
    target->scrolled.Emit(notches);
  }
}

Ref<PointerTarget> Input::TargetAt(Vec2 point) {
  Ref<PointerTarget> topmost;
  VisitVisuals([&](Visual& visual, const Appearance& appearance) {
    auto* target = dynamic_cast<PointerTarget*>(&visual);
    // Later hits replace earlier ones, so the visit must run from back to front.
    if (target != nullptr && target->Covers(point, appearance)) topmost = *target;
  });
  return topmost;
}

void Input::BeginDrag(Vec2 point) {
  dragging_ = DragTargetFor(pressed_);
  if (!dragging_) return;
  // Emptying `pressed_` here keeps a drag from ending as a tap.
  std::exchange(pressed_, {})->pointerUp.Emit(point);
  dragging_->dragBegan.Emit(pressPoint_);
}

}  // namespace Engine
