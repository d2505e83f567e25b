#pragma once

#include "Engine/Timeline/ClipTrack.h"
#include "Game/Animation/SkeletonDirection.h"
#include "Game/Animation/SplineMovementController.h"
#include "Game/Animation/WalkController.h"

namespace Corvel::Infrastructure {

/// Has a movement controller make one transition for each clip. A clip's `direction`, if it has one, turns
/// the character whichever way it is going.
template <class Controller, class Settings>
class TransitionMixer : public TimelineClipMixer<Controller, Settings> {
 protected:
  using Input = TimelineClipMixer<Controller, Settings>::Input;

  virtual void StartTransition(Controller& controller, const Input& input) const = 0;
  virtual void UpdateTransition(Controller& controller, const Input& input) const = 0;

 private:
  void Mix(Controller& controller) final {
    if (running_ && running_->Left()) Finish(controller);
    for (const Input& input : this->inputs) {
      if (input.Entered()) Enter(controller, input);
      if (&input == running_) UpdateTransition(controller, input);
    }
  }

  void Enter(Controller& controller, const Input& input) {
    Finish(controller);
    running_ = &input;
    StartTransition(controller, input);
    if (const auto& direction = input.settings.direction) direction->Owner().template Get<State>()->Set();
  }

  void Finish(Controller& controller) final {
    if (std::exchange(running_, nullptr)) controller.StopCurrentTransition();
  }

  /// After a slow frame, a clip can leave when its successor is already under way.
  const Input* running_ = nullptr;
};

struct CharacterPositionSettings {
  Ref<SceneObject> startLocation;
  Ref<SceneObject> endLocation;
  Ref<SkeletonDirection> direction{};
};

class CharacterPositionMixer final : public TransitionMixer<WalkController, CharacterPositionSettings> {
  void StartTransition(WalkController& controller, const Input& input) const override;
  void UpdateTransition(WalkController& controller, const Input& input) const override;
};

using CharacterPositionClip = TimelineClip<CharacterPositionSettings>;
using CharacterPositionTrack = ClipTrack<CharacterPositionMixer>;

/// Along each axis, whichever way the walk goes; zero for one that lacks an end or takes no time.
Vec2 SpeedInUnitsPerSecond(const CharacterPositionClip& clip);

struct CharacterPathPositionSettings {
  Ref<Spline> spline;
  float startLocation = 0;
  float endLocation = 0;
  Ref<SkeletonDirection> direction{};
  bool faceDirection = false;
};

class CharacterPathPositionMixer final
    : public TransitionMixer<SplineWithCycleMovementController, CharacterPathPositionSettings> {
  void StartTransition(Target& controller, const Input& input) const override;
  void UpdateTransition(Target& controller, const Input& input) const override;
};

using CharacterPathPositionClip = TimelineClip<CharacterPathPositionSettings>;
using CharacterPathPositionTrack = ClipTrack<CharacterPathPositionMixer>;

}  // namespace Corvel::Infrastructure
