/*
 * Draws a row of dots that grows along an arc within a given time. Trace stores the ends and the
 * start, and Draw derives the dots that are due from the clock alone.
 */
#include "Game/TaskPanel/DottedArc.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Motion/Ease.h"

namespace Corvel::Multiplication {

void DottedArc::Trace(Vec2 from, Vec2 to, float seconds) {
  const Affine toLocal = Owner().WorldTransform().Inverse();
  fromX_ = toLocal.Point(from).x;
  toX_ = toLocal.Point(to).x;
  startTime_ = Frames().time;
  seconds_ = seconds;
  Owner().SetActive(true);
}

void DottedArc::Draw(const Appearance& appearance, DrawList& list) {
  // At least one gap, as the count is a divisor below. Ends 104 apart with a pitch of 10 give 10
  // gaps of 10.4.
  const float gaps = glm::max(glm::round(glm::abs(toX_ - fromX_) / pitch), 1.F);
  const float traced = Clamp01(static_cast<float>(Frames().time - startTime_) / seconds_);
  // Halfway through the time, 10 gaps give the dots 0 to 5.
  for (int i = 0; i <= static_cast<int>(gaps * traced); ++i) {
    const float share = static_cast<float>(i) / gaps;
    // The parabola is 0 at both ends and -sag in the middle, where share is 0.5.
    const Vec2 place(Lerp(fromX_, toX_, share), -4 * sag * share * (1 - share));
    list.commands.push_back(appearance.Command(dot, Rect::Around(place, Vec2(dotSize)), color));
  }
}

}  // namespace Corvel::Multiplication
