/*
 * Connects two kinds of movement controller to timeline clips. The shared mixer decides when a
 * transition starts, advances and stops; the overrides here hand the controller the clip's ends,
 * duration and local time.
 */
#include "Game/Timeline/CharacterPositionTracks.h"

namespace Corvel::Infrastructure {

void CharacterPositionMixer::StartTransition(WalkController& controller, const Input& input) const {
  controller.from = input.settings.startLocation;
  controller.to = input.settings.endLocation;
  controller.duration = input.timing.duration;
  // Called last, once the ends and the duration of this clip are in place.
  controller.OnStart();
}

void CharacterPositionMixer::UpdateTransition(WalkController& controller, const Input& input) const {
  controller.UpdateCurrentTransition(input.localTime);
}

Vec2 SpeedInUnitsPerSecond(const CharacterPositionClip& clip) {
  const auto& [from, to, direction] = clip.settings;
  if (!from || !to || clip.timing.duration <= 0) return {};
  // From (1, 2) to (5, 0) in 2 seconds is |(4, -2)| / 2 = (2, 1).
  return glm::abs(to->WorldPosition() - from->WorldPosition()) / clip.timing.duration;
}

void CharacterPathPositionMixer::StartTransition(Target& controller, const Input& input) const {
  const Settings& path = input.settings;
  controller.StartTransition(path.spline, path.startLocation, path.endLocation, input.timing.duration);
}

void CharacterPathPositionMixer::UpdateTransition(Target& controller, const Input& input) const {
  controller.UpdateCurrentTransition(input.localTime, input.settings.faceDirection);
}

}  // namespace Corvel::Infrastructure
