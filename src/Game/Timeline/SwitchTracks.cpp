/*
 * Writes one clip's value each frame to a variable, a state machine or an image.
 */
#include "Game/Timeline/SwitchTracks.h"

namespace Corvel::Infrastructure {

void LocalBoolVariableMixer::Mix(LocalBoolVariable& variable) {
  if (const Input* input = LastActive()) variable.SetValue(input->settings.value);
}

void SetStateMixer::Mix(StateMachine& machine) {
  const Input* input = LastActive();
  // Outside the clips the current state itself is passed to ChangeState; a null state is skipped.
  const Ref<State> state = input != nullptr ? input->settings.state : machine.CurrentState();
  if (state) machine.ChangeState(state);
}

void ImageSourceMixer::Mix(Image& image) {
  const Input* input = Heaviest();
  image.sprite = input != nullptr ? input->settings.imageSource : defaultSprite_;
}

}  // namespace Corvel::Infrastructure
