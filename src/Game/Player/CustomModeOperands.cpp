/*
 * Treats a group of factor switches as a list of numbers, read in the order of the switches, and
 * lets two buttons turn the whole group on or off.
 */
#include "Game/Player/CustomModeOperands.h"

#include <algorithm>

namespace Corvel::Multiplication {

std::vector<int> CustomModeOperandSettings::SelectedOperands() const {
  std::vector<int> values;
  for (const auto& operand : toggles) {
    if (operand->toggle->IsOn()) values.push_back(operand->value);
  }
  return values;
}

void CustomModeOperandSettings::SetSelectedOperands(const std::vector<int>& values) const {
  // Every switch is set, so one whose value is not in the list goes off. Duplicates and values
  // without a switch have no effect.
  for (const auto& operand : toggles) operand->toggle->SetOn(std::ranges::count(values, operand->value) > 0);
}

void CustomModeOperandSettings::SetIsOnForAllToggles(bool isOn) const {
  for (const auto& operand : toggles) operand->toggle->SetOn(isOn);
}

void CustomModeOperandSettings::OnActivate() {
  subscriptions += selectAllButton->clicked.Subscribe([this] { SetIsOnForAllToggles(true); });
  subscriptions += clearAllButton->clicked.Subscribe([this] { SetIsOnForAllToggles(false); });
}

}  // namespace Corvel::Multiplication
