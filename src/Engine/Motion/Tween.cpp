/*
 * Drives each movement through Run, which waits frame by frame and hands the eased share to a
 * callback that moves the target. Position and AlongSpline read or set the start when called and
 * return Run's task; Shake awaits it, because it has something to undo afterwards.
 */
#include "Engine/Motion/Tween.h"

#include <cmath>

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"

namespace Engine::Tween {
namespace {

Task<> Run(Ref<SceneObject> target, float seconds, Options options, std::function<void(float)> apply) {
  const FrameLoop& frames = Frames();
  const double start = frames.time + options.delay;
  for (bool over = false; !over;) {
    co_await NextFrame();
    // Checked after each wait, as the target may have been destroyed meanwhile. Position's
    // callback relies on this.
    if (!target) co_return;
    if (!frames.HasReached(start)) continue;
    over = frames.HasReached(start + seconds);
    // The end is passed as exactly 1, without easing. With zero seconds it is reached as soon as
    // the start is, so nothing is divided by zero.
    apply(over ? 1 : Eased(options.ease, static_cast<float>(frames.time - start) / seconds));
  }
}

}  // namespace

Task<> Position(Ref<SceneObject> target, Vec2 to, float seconds, Options options) {
  // Read at the call, so movement during the delay does not change the starting point.
  const Vec2 from = target ? target->WorldPosition() : to;
  return Run(target, seconds, options, [=](float share) { target->SetWorldPosition(Lerp(from, to, share)); });
}

Task<> AlongSpline(Ref<SceneObject> target, Ref<Spline> spline, float from, float to, float seconds,
                   bool faceDirection, Options options) {
  const auto place = [=](float share) {
    if (target && spline) spline->Place(target, Lerp(from, to, share), faceDirection);
  };
  // Puts the target at its start at once, where it waits out any delay.
  place(0);
  return Run(target, seconds, options, place);
}

Task<> Shake(Ref<SceneObject> target, Vec2 intensity, float seconds) {
  constexpr float SwingsPerSecond = 7;
  Vec2 offset{};
  // Applies only the difference from this shake's previous offset, so other shakes and movements
  // of the target add up with it.
  const auto shiftTo = [&](Vec2 next) {
    if (target) target->position += next - std::exchange(offset, next);
  };
  // A full run ends with a zero offset anyway; this takes back what is left when the flow is cut
  // short.
  const ScopeGuard comeToRest([&] { shiftTo({}); });
  // The callback refers to locals of this coroutine, so Run has to be awaited here rather than
  // returned.
  co_await Run(target, seconds, {}, [&](float share) {
    const float swing = std::sin(glm::radians(360 * SwingsPerSecond * seconds * share));
    // Whole pixels, so that no rounding error is left when the offset is taken away again.
    shiftTo(glm::round(intensity * swing * (1 - share)));
  });
}

}  // namespace Engine::Tween
