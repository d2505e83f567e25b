/*
 * Keeps one scroll offset and turns it into the position of `content` in `Arrange`. Drags and the
 * wheel change the offset or the current page, and `Update` lets the offset glide to rest while no
 * drag is on. Offsets and page stops are read from the content's size and children, so
 * `MeasureContent` has to lay those out first. While `atStart_` holds, the starting page decides
 * the offset; the first update, a drag, the wheel or a jump ends that.
 */
#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Drawing/RectMask.h"
#include "Engine/Ui/ViewSpace.h"

namespace Engine {
namespace {

// How quickly things die away, per second.
constexpr float Friction = 3;
constexpr float FrictionPastEnds = 30;
constexpr float Spring = 12;
constexpr float VelocityMemory = 30;

// In design pixels.
constexpr float LongestStretch = 120;
constexpr float ShortestPageTurn = 50;
constexpr float WheelStep = 80;
constexpr float Unnoticeable = 0.1F;

/// Where `value` is after easing towards `goal`. It does arrive, so that nothing creeps on for ever.
float Approach(float value, float goal, float rate, float seconds) {
  // Decays exponentially, so the result depends on the elapsed time and not on the frame rate.
  const float remaining = (value - goal) * std::exp(-rate * seconds);
  return std::abs(remaining) < Unnoticeable ? goal : goal + remaining;
}

}  // namespace

void ScrollView::GoToPage(int page) {
  page_.SetValue(std::max(0, std::min(page, PageCount() - 1)));
  MeasureContent();
  // Before the first update it jumps there instead of sliding, and the starting page is passed
  // over.
  if (std::exchange(atStart_, false)) offset_ = RestingOffset();
}

void ScrollView::Reveal(const SceneObject& item) {
  MeasureContent();
  atStart_ = false;
  velocity_ = 0;
  offset_ = WithinEnds(OffsetOf(item));
  page_.SetValue(PageNearest(offset_));
}

void ScrollView::Arrange() {
  MeasureContent();
  if (atStart_) JumpToStart();
  // With content 500 and a view 300 long, offset 0 gives a shift of 100, which lines up the
  // starting ends; offset 200 gives -100 and lines up the far ends.
  const float shift = Overflow() / 2 - offset_;
  if (axis == Axis::Horizontal) {
    content->position.x = shift;
  } else {
    content->position.y = -shift;
  }
}

void ScrollView::Awake() {
  Owner().Add<RectMask>();
  untilDestroyed += dragBegan.Subscribe([this](Vec2 point) { BeginDrag(point); });
  untilDestroyed += dragged.Subscribe([this](Vec2 point) { FollowDrag(point); });
  untilDestroyed += dragEnded.Subscribe([this](Vec2 point) { EndDrag(point); });
  untilDestroyed += scrolled.Subscribe([this](Vec2 notches) { TurnWheel(notches); });
  untilDestroyed += pointerDown.Subscribe([this](Vec2) { velocity_ = 0; });
}

void ScrollView::OnEnable() {
  atStart_ = true;
  drag_.reset();
  velocity_ = 0;
}

void ScrollView::Update() {
  MeasureContent();
  if (std::exchange(atStart_, false)) {
    JumpToStart();
    page_.SetValue(PageNearest(offset_));
  }
  const float seconds = Frames().unscaledDeltaTime;
  if (!drag_) return Glide(seconds);
  if (seconds <= 0) return;
  const float speed = (offset_ - std::exchange(drag_->offsetLastFrame, offset_)) / seconds;
  velocity_ = Approach(velocity_, speed, VelocityMemory, seconds);
}

void ScrollView::BeginDrag(Vec2 point) {
  atStart_ = false;
  velocity_ = 0;
  drag_ = {PointerAlong(point), offset_, offset_};
}

void ScrollView::FollowDrag(Vec2 point) {
  if (!drag_) return;
  const float wanted = drag_->offsetAtBegin + drag_->pointerAtBegin - PointerAlong(point);
  const float allowed = WithinEnds(wanted);
  const float excess = wanted - allowed;
  // The stretch nears `LongestStretch` without reaching it: 120 past the end shows as 120 * 120 /
  // 240 = 60.
  offset_ = allowed + excess * LongestStretch / (std::abs(excess) + LongestStretch);
}

void ScrollView::EndDrag(Vec2 point) {
  if (!drag_) return;
  const float pulled = drag_->pointerAtBegin - PointerAlong(point);
  drag_.reset();
  if (!snapsToPages) return;

  // Pages are reached by the spring alone; without pages the velocity lives on in `Glide`.
  velocity_ = 0;
  const int nearest = PageNearest(offset_);
  // If the drag did not bring another page nearest, a pull of at least `ShortestPageTurn` still
  // turns one.
  if (nearest != page_.Value()) {
    GoToPage(nearest);
  } else if (std::abs(pulled) >= ShortestPageTurn) {
    TurnPage(pulled);
  }
}

void ScrollView::TurnWheel(Vec2 notches) {
  if (drag_) return;
  atStart_ = false;
  velocity_ = 0;
  const float forward = notches.x - notches.y;
  if (!snapsToPages) {
    offset_ = WithinEnds(offset_ + forward * WheelStep);
    return;
  }
  // A touch pad sends many fractions of a notch.
  wheelNotches_ += forward;
  // Three steps of 0.4 make 1.2, which turns one page and resets the sum to 0.
  if (std::abs(wheelNotches_) >= 1) TurnPage(std::exchange(wheelNotches_, 0));
}

void ScrollView::Glide(float seconds) {
  offset_ += velocity_ * seconds;
  // Inside the ends of a list without pages `rest` equals the offset, so friction is low and the
  // spring idle; past an end both act strongly.
  const float rest = RestingOffset();
  velocity_ = Approach(velocity_, 0, offset_ == rest ? Friction : FrictionPastEnds, seconds);
  offset_ = Approach(offset_, rest, Spring, seconds);
}

void ScrollView::TurnPage(float direction) {
  const std::vector<float> stops = Stops();
  // In a row that runs from the right, later pages have smaller offsets, so the direction flips.
  const bool isMirrored = !stops.empty() && stops.back() < stops.front();
  GoToPage(page_.Value() + ((direction > 0) != isMirrored ? 1 : -1));
}

void ScrollView::MeasureContent() const {
  for (const auto& visual : content->GetAll<Visual>()) visual->Arrange();
}

void ScrollView::JumpToStart() {
  offset_ = StopOf(startingPage).value_or(0);
}

float ScrollView::PointerAlong(Vec2 point) const {
  return Along(ToView(Owner()).Inverse().Point(point));
}

float ScrollView::Overflow() const {
  return std::abs(Along(content->RectSize())) - std::abs(Along(Owner().RectSize()));
}

float ScrollView::OffsetOf(const SceneObject& item) const {
  // A child at 50 with an overflow of 200 gets offset 150, for which `Arrange` shifts the content
  // by -50 and so brings the child to the middle.
  return Overflow() / 2 + Along(item.LocalTransform().origin);
}

std::vector<float> ScrollView::Stops() const {
  std::vector<float> stops;
  content->ForEachChild([&](const SceneObject& child) {
    if (snapsToPages && child.ActiveSelf()) stops.push_back(OffsetOf(child));
  });
  return stops;
}

std::optional<float> ScrollView::StopOf(int page) const {
  const std::vector<float> stops = Stops();
  if (stops.empty()) return std::nullopt;
  return stops[std::clamp(page, 0, static_cast<int>(stops.size()) - 1)];
}

int ScrollView::PageNearest(float offset) const {
  const std::vector<float> stops = Stops();
  const auto nearest =
      std::ranges::min_element(stops, {}, [=](float stop) { return std::abs(stop - offset); });
  // Gives 0 when there are no pages, as the search then returns the end, which is also the
  // beginning.
  return static_cast<int>(nearest - stops.begin());
}

float ScrollView::WithinEnds(float offset) const {
  const std::vector<float> stops = Stops();
  // Content shorter than the view has a negative overflow; the zero pins it to its start.
  if (stops.empty()) return std::clamp(offset, 0.F, std::max(Overflow(), 0.F));
  return std::clamp(offset, std::ranges::min(stops), std::ranges::max(stops));
}

float ScrollView::RestingOffset() const {
  return StopOf(page_.Value()).value_or(WithinEnds(offset_));
}

}  // namespace Engine
