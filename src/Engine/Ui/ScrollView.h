#pragma once

#include <optional>
#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/PointerTarget.h"

namespace Engine {

/// Shows a part of its child `content` through its own rectangle, and lets a drag or the wheel move it. It
/// goes by real time, so it also works in a pause. Each time that it is enabled it starts afresh.
class ScrollView final : public PointerTarget {
 public:
  /// Its size, set by hand or by a layout on it, says how far there is to scroll.
  Ref<SceneObject> content;
  Axis axis = Axis::Vertical;
  /// Makes each active child of `content` a page, and comes to rest only with one of them in the middle.
  bool snapsToPages = false;
  /// Can be set up to the first update.
  int startingPage = 0;

  ScrollView() { takesDrags = true; }

  /// The page that is shown or on its way, from 0.
  const ReactiveProperty<int>& CurrentPage() const { return page_; }
  int PageCount() const { return static_cast<int>(Stops().size()); }
  /// Slides there. A page that does not exist means the nearest one that does.
  void GoToPage(int page);
  /// Jumps so that a child of `content` is as near to the middle as the ends allow.
  void Reveal(const SceneObject& item);

  void Arrange() override;

 private:
  /// An offset is how far the view has moved from the content's left or top end.
  struct Drag {
    float pointerAtBegin;
    float offsetAtBegin;
    float offsetLastFrame;
  };

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void BeginDrag(Vec2 point);
  void FollowDrag(Vec2 point);
  void EndDrag(Vec2 point);
  void TurnWheel(Vec2 notches);
  void Glide(float seconds);
  void TurnPage(float direction);

  void MeasureContent() const;
  void JumpToStart();
  /// The part of a vector that points right or down, whichever is the axis.
  float Along(Vec2 vector) const { return axis == Axis::Horizontal ? vector.x : -vector.y; }
  float PointerAlong(Vec2 point) const;
  float Overflow() const;
  float OffsetOf(const SceneObject& item) const;
  /// The offset of each page.
  std::vector<float> Stops() const;
  std::optional<float> StopOf(int page) const;
  int PageNearest(float offset) const;
  float WithinEnds(float offset) const;
  float RestingOffset() const;

  ReactiveProperty<int> page_;
  std::optional<Drag> drag_;
  float offset_ = 0;
  float velocity_ = 0;
  float wheelNotches_ = 0;
  bool atStart_ = true;
};

}  // namespace Engine
