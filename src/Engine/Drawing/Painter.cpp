/*
 * Walks the scene from the stage down, passing each object's transform, fade and clip on to its
 * children, and calls a visitor for what can be seen. The world comes first and the canvases after
 * it. `Paint` uses the walk to collect draw commands, then drops those that would show nothing.
 */
#include "Engine/Drawing/Painter.h"

#include <algorithm>

#include "Engine/Core/Unhandled.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Canvas.h"
#include "Engine/Drawing/View.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {
namespace {

class Walk final {
 public:
  explicit Walk(const VisualVisitor& visit) : visit_(visit) {}

  void Run() {
    const Appearance screen{.clip = View::Current().Bounds()};
    Appearance world = screen;
    if (const auto camera = Camera::Main()) world.transform = camera->WorldToView();
    Enter(SceneManager::Instance().Stage(), world);
    // Walking a canvas can queue further ones nested in it, so the lowest is sought anew each
    // time. Among equals the first found is drawn first.
    while (!canvases_.empty()) {
      const auto lowest = std::ranges::min_element(canvases_, {}, &Canvas::sortingOrder);
      current_ = *lowest;
      canvases_.erase(lowest);
      // Starting from `screen` keeps the camera and the ancestors' transforms, fades and clips
      // away from the canvas.
      Enter(current_->Owner(), screen);
    }
  }

 private:
  // `appearance` is a copy, so changes made here reach the descendants but not the siblings.
  void Enter(const SceneObject& object, Appearance appearance) {
    if (!object.IsActive() || !CollectVisuals(object)) return;
    appearance.transform = appearance.transform * object.LocalTransform();
    for (Visual* visual : visuals_) {
      // Arranging precedes `Modify`, which may read the object's new size, as a mask does.
      Guarded([visual] { visual->Arrange(); });
      visual->Modify(appearance);
    }
    if (appearance.alpha <= 0 || appearance.transform.Determinant() == 0) return;
    for (Visual* visual : visuals_) Guarded([&] { visit_(*visual, appearance); });
    // Must stay after both loops, because entering a child refills the shared `visuals_`.
    object.ForEachChild([&](const SceneObject& child) { Enter(child, appearance); });
  }

  /// False for a canvas whose turn comes later.
  bool CollectVisuals(const SceneObject& object) {
    visuals_.clear();
    object.ForEachComponent([this](Component& component) {
      auto* visual = dynamic_cast<Visual*>(&component);
      if (visual != nullptr && visual->IsRunning()) visuals_.push_back(visual);
    });
    for (Visual* visual : visuals_) {
      auto* canvas = dynamic_cast<Canvas*>(visual);
      // The canvas being walked is let through; any other is queued and its whole subtree is left
      // until its turn.
      if (canvas == nullptr || canvas == current_) continue;
      canvases_.push_back(canvas);
      return false;
    }
    return true;
  }

  const VisualVisitor& visit_;
  std::vector<Visual*> visuals_;
  std::vector<Canvas*> canvases_;
  Canvas* current_ = nullptr;
};

bool ShowsNothing(const DrawCommand& command) {
  // Also drops commands that lie wholly outside their clip.
  return command.tint.a <= 0 || command.transform.Bounds(command.rect).Intersection(command.clip).IsEmpty();
}

}  // namespace

void VisitVisuals(const VisualVisitor& visit) {
  Walk(visit).Run();
}

void Paint(DrawList& list) {
  const auto camera = Camera::Main();
  list.background = camera ? camera->background : Camera::Sky;
  list.pixelsPerUnit = View::Current().pixelsPerUnit;
  list.commands.clear();
  VisitVisuals([&](Visual& visual, const Appearance& appearance) { visual.Draw(appearance, list); });
  std::erase_if(list.commands, ShowsNothing);
}

void RebuildLayout(const SceneObject& object) {
  for (const auto& visual : object.GetAllBelow<Visual>(Search::ActiveOnly)) {
    if (visual->IsEnabled()) visual->Arrange();
  }
}

}  // namespace Engine
