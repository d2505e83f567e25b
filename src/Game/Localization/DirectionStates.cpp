/*
 * Chooses states and mirroring from the player's numbers format and direction of writing. The two
 * state machines only name the wanted state; their base class sets it every frame, so a change in
 * the settings is followed without any subscription.
 */
#include "Game/Localization/DirectionStates.h"

#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {

Ref<State> NumbersFormatStateMachine::GetStateForMode(GameNumbersFormat numbersFormat) const {
  if (numbersFormat == GameNumbersFormat::Normal) return normalNumbersState;
  if (numbersFormat == GameNumbersFormat::EastArabic) return eastArabicNumbersState;
  // A format without a state of its own fails here instead of showing the wrong content.
  throw std::invalid_argument(fmt::format("Unsupported '{0}' numbers format", NameOf(numbersFormat)));
}

Ref<State> NumbersFormatStateMachine::WantedState() const {
  return GetStateForMode(GameState::NumbersFormat().Value());
}

Ref<State> RTLLanguageStateMachine::WantedState() const {
  return GetStateForMode(GameState::IsRTLLanguage());
}

void RevertXScaleInRTLLocale::Start() {
  const bool revert = whenToRevert == RevertXScaleOption::RTLLocales
                          ? GameState::IsRTLLanguage()
                          : GameState::NumbersFormat().Value() == GameNumbersFormat::EastArabic;
  // Multiplying keeps the authored size and flips the sign: 0.5 becomes -0.5, and an object
  // already at -1 returns to 1.
  if (revert) Owner().scale.x *= -1;
}

}  // namespace Corvel::Multiplication
