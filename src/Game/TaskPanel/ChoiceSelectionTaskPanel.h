#pragma once

#include <vector>

#include "Game/TaskPanel/OptionButton.h"
#include "Game/TaskPanel/ProblemInputMethodComponent.h"

namespace Corvel::Multiplication {

/// Answering by choosing one of four numbers. Those that were wrong stay out until the next problem.
class ChoiceSelectionTaskPanel final : public ProblemInputMethodComponent {
 public:
  std::vector<Ref<OptionButton>> optionButtons;

 private:
  void OnActivate() override;
  std::string Prepare() override;

  void OnChoiceSelected(OptionButton& option);
};

}  // namespace Corvel::Multiplication
