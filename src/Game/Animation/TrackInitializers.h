/*
 * Starts a configured list of animations, in list order, on whichever kind of renderer the
 * template is given.
 */
#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Sets a character's first animations when it starts.
template <class Renderer, int DefaultTrackIndex>
class TrackInitializer final : public Component {
 public:
  // `Start` unpacks these fields by position, so their order and number must match the names
  // there.
  struct AnimationTrackSettings {
    Ref<AnimationReferenceAsset> animation;
    int trackIndex = DefaultTrackIndex;
    bool loop = false;
    float timeScale = 1;
  };

  Ref<Renderer> skeletonGraphic;
  std::vector<AnimationTrackSettings> initialTracks;

 private:
  void Start() override {
    for (const auto& [animation, trackIndex, loop, timeScale] : initialTracks) {
      // The speed is set on the new entry, so it holds for this animation alone and not for the
      // whole character.
      skeletonGraphic->State().SetAnimation(trackIndex, animation->Get(), loop)->timeScale = timeScale;
    }
  }
};

using SkeletonAnimationTrackInitializer = TrackInitializer<SkeletonAnimation, 10>;
using SkeletonGraphicTrackInitializer = TrackInitializer<SkeletonGraphic, 0>;

}  // namespace Corvel::Infrastructure
