#pragma once

#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Multiplication {

/// The switch of one factor.
struct CustomModeOperandToggle final : Component {
  Ref<Toggle> toggle;
  int value = 0;
};

/// The switches of all first factors, or of all second ones.
class CustomModeOperandSettings final : public ReactiveBaseComponent {
 public:
  /// In display order.
  std::vector<Ref<CustomModeOperandToggle>> toggles;
  Ref<Button> selectAllButton;
  Ref<Button> clearAllButton;

  std::vector<int> SelectedOperands() const;
  void SetSelectedOperands(const std::vector<int>& values) const;
  bool AnyOperandSelected() const { return !SelectedOperands().empty(); }
  void SetIsOnForAllToggles(bool isOn) const;

 private:
  void OnActivate() override;
};

}  // namespace Corvel::Multiplication
