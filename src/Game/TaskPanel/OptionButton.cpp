/*
 * Keeps a number button's label in step with its value, and its picture and tappability in step
 * with two public flags.
 */
#include "Game/TaskPanel/OptionButton.h"

#include "Engine/Reactive/Operators.h"

namespace Corvel::Multiplication {

void OptionButton::SetValue(int value) {
  value_ = value;
  label->text = std::to_string(value);
}

void OptionButton::Awake() {
  const auto interactable = CombineLatest(waitingForUserInput.Observe(), wrongAnswerSelected.Observe(),
                                          [](bool waiting, bool wrong) { return waiting && !wrong; });
  untilDestroyed += interactable.Subscribe([this](bool can) { button->interactable = can; });
  // Depends on this flag alone, so the picture stays the same when waiting starts or ends.
  untilDestroyed += wrongAnswerSelected.Subscribe(
      [this](bool wrong) { buttomImage->sprite = wrong ? nonActiveSprite : activeSprite; });
}

}  // namespace Corvel::Multiplication
