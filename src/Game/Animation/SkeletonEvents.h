#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

// Ways to react to the named events of a character's animations.

namespace Corvel::Infrastructure {

struct SkeletonEventData {
  SharedTrackEntry trackEntry;
  SkeletonEvent event;
};

namespace SkeletonAnimationExtensions {

Observable<SkeletonEventData> EventAsObservable(SkeletonAnimation& skeletonAnimation);
/// Cancelled if the character is destroyed first.
Task<> WaitForEvent(SkeletonAnimation& skeletonAnimation, std::string eventName);

}  // namespace SkeletonAnimationExtensions

/// Switches an object on or off at any of some events.
class BindSkeletonEventToActiveState final : public ReactiveBaseComponent {
 public:
  Ref<SceneObject> target;
  Ref<SkeletonAnimation> skeletonAnimation;
  bool activate = false;
  std::vector<std::string> eventNames;

 private:
  void OnActivate() override;
};

/// Plays a sound at an event, unless the last one was too recent.
class PlayAudioClipForAnimationEvent final : public ReactiveBaseComponent {
 public:
  Ref<SkeletonAnimation> character;
  std::string eventName;
  Ref<AudioSource> audioSource;
  AudioClip audioClip;
  float eventThrottleRaiseTimeInSeconds = 0;

 private:
  void OnActivate() override;

  double lastEventRaisedTimeInSeconds_ = 0;
};

}  // namespace Corvel::Infrastructure
