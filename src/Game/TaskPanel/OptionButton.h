#pragma once

#include "Engine/Drawing/Image.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Button.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// One of the numbers to choose from. It can be tapped while an answer is awaited, unless it has been wrong.
class OptionButton final : public Component {
 public:
  Ref<Button> button;
  Ref<Text> label;
  Ref<Image> buttomImage;
  Picture activeSprite;
  Picture nonActiveSprite;

  ReactiveProperty<bool> waitingForUserInput;
  ReactiveProperty<bool> wrongAnswerSelected;

  int Value() const { return value_; }
  void SetValue(int value);

 private:
  void Awake() override;

  int value_ = 0;
};

}  // namespace Corvel::Multiplication
