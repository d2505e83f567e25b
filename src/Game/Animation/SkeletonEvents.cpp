/*
 * Offers the events of an animation state as an observable, as a task to await and through two
 * components. These subscribe on activation, filter by event name, and then switch an object or
 * play a sound.
 */
#include "Game/Animation/SkeletonEvents.h"

#include <algorithm>

#include "Engine/Async/Waits.h"

namespace Corvel::Infrastructure {

namespace SkeletonAnimationExtensions {

Observable<SkeletonEventData> EventAsObservable(SkeletonAnimation& skeletonAnimation) {
  return skeletonAnimation.State().eventFired.Observe().Select(
      [](const auto& entry, const auto& event) { return SkeletonEventData{entry, event}; });
}

Task<> WaitForEvent(SkeletonAnimation& skeletonAnimation, std::string eventName) {
  const Observable<> named([events = EventAsObservable(skeletonAnimation), eventName](auto handler) {
    // Copies the name and the handler, as both are needed after this call has returned.
    return events.Subscribe([=](const SkeletonEventData& data) {
      if (data.event.name == eventName) handler();
    });
  });
  return NextOf(named, skeletonAnimation.DestroyToken());
}

}  // namespace SkeletonAnimationExtensions

void BindSkeletonEventToActiveState::OnActivate() {
  if (!skeletonAnimation) return;
  subscriptions += skeletonAnimation->State().eventFired.Subscribe([this](const auto&, const auto& event) {
    if (std::ranges::count(eventNames, event.name) > 0) target->SetActive(activate);
  });
}

void PlayAudioClipForAnimationEvent::OnActivate() {
  if (!character) return;
  subscriptions += character->State().eventFired.Subscribe([this](const auto&, const auto& event) {
    const double now = Frames().time;
    // With a throttle of 0.5, events at 1.0, 1.3 and 1.6 play at 1.0 and 1.6: a skipped event does
    // not extend the wait. Even at 0, a second event at the same time is dropped.
    if (event.name != eventName || now - lastEventRaisedTimeInSeconds_ <= eventThrottleRaiseTimeInSeconds) {
      return;
    }
    audioSource->PlayOneShot(audioClip);
    lastEventRaisedTimeInSeconds_ = now;
  });
}

}  // namespace Corvel::Infrastructure
