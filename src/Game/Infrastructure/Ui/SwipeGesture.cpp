/*
 * Notes where and when a drag on the owner's pointer target began, then measures the finished drag
 * against that note and emits directions to subscribers.
 */
#include "Game/Infrastructure/Ui/SwipeGesture.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Ui/PointerTarget.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"

namespace Corvel::Infrastructure {

void SwipeGesture::OnEnable() {
  const auto target = SceneObjectExtensions::GetOrAddComponent<PointerTarget>(Owner());
  target->takesDrags = true;
  listening_ += target->dragBegan.Subscribe([this](Vec2 point) { begin_ = {point, Frames().unscaledTime}; });
  listening_ += target->dragEnded.Subscribe([this](Vec2 point) { Judge(point); });
}

void SwipeGesture::Judge(Vec2 endPosition) const {
  // The limit itself is too late: at 1 second, a drag of 0.99 counts and one of 1.0 does not.
  if (!begin_ || Frames().unscaledTime - begin_->time >= ThresholdSenconds) return;
  const Vec2 moved = endPosition - begin_->position;
  if (-moved.x >= ThresholdDistance) left_.Emit();
  if (moved.x >= ThresholdDistance) right_.Emit();
  // Upward is positive y, so a move of (120, -150) emits right, then down.
  if (-moved.y >= ThresholdDistance) down_.Emit();
  if (moved.y >= ThresholdDistance) up_.Emit();
}

}  // namespace Corvel::Infrastructure
