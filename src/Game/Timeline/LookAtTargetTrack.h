/*
 * Steers where a character looks from timeline clips. The target found when playback begins is
 * saved, each mix writes over it, and the saved one returns only if the track is set to revert.
 */
#pragma once

#include "Game/Animation/LookAtTargetController.h"
#include "Game/Timeline/PostPlaybackState.h"

namespace Corvel::Infrastructure {

struct LookAtTargetSettings {
  Ref<SceneObject> target;
};

/// The last clip wins. Outside the clips the character looks at nothing.
class LookAtTargetMixer final : public PostPlaybackMixer<LookAtTargetController, LookAtTargetSettings> {
  void Begin(LookAtTargetController& controller) override { initialTarget_ = controller.LookAtTarget(); }

  void Mix(LookAtTargetController& controller) override {
    const Input* input = LastActive();
    // In a gap null is written on each mix, so a target that other code sets there does not last.
    controller.SetLookAtTarget(input != nullptr ? input->settings.target : nullptr);
  }

  void Revert(LookAtTargetController& controller) override { controller.SetLookAtTarget(initialTarget_); }

  Ref<SceneObject> initialTarget_;
};

using LookAtTargetClip = TimelineClip<LookAtTargetSettings>;
using LookAtTargetTrack = PostPlaybackTrack<LookAtTargetMixer>;

}  // namespace Corvel::Infrastructure
