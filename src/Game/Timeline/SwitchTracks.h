#pragma once

#include "Engine/Drawing/Image.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Timeline/PostPlaybackState.h"

// Tracks that pick one value a frame from the clips that are playing.

namespace Corvel::Infrastructure {

struct LocalBoolVariableSettings {
  bool value = false;
};

/// The last clip wins, and its value stays when it has ended.
class LocalBoolVariableMixer final : public TimelineClipMixer<LocalBoolVariable, LocalBoolVariableSettings> {
  void Mix(LocalBoolVariable& variable) override;
};

using LocalBoolVariableClip = TimelineClip<LocalBoolVariableSettings>;
using LocalBoolVariableTrack = ClipTrack<LocalBoolVariableMixer>;

struct SetStateSettings {
  Ref<State> state;
};

/// The last clip wins, and its state stays when it has ended, under either `postPlaybackState`.
class SetStateMixer final : public PostPlaybackMixer<StateMachine, SetStateSettings> {
  void Mix(StateMachine& machine) override;
  void Revert(StateMachine& /*machine*/) override {}
};

using SetStateClip = TimelineClip<SetStateSettings>;
using SetStateTrack = PostPlaybackTrack<SetStateMixer>;

struct ImageSourceSettings {
  Picture imageSource;
};

/// The first clip wins. Outside the clips the image shows what it had when playback began.
class ImageSourceMixer final : public PostPlaybackMixer<Image, ImageSourceSettings> {
  void Begin(Image& image) override { defaultSprite_ = image.sprite; }
  void Mix(Image& image) override;
  void Revert(Image& image) override { image.sprite = defaultSprite_; }

  Picture defaultSprite_;
};

using ImageSourceClip = TimelineClip<ImageSourceSettings>;
using ImageSourceTrack = PostPlaybackTrack<ImageSourceMixer>;

}  // namespace Corvel::Infrastructure
