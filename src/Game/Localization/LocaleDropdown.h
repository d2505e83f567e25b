#pragma once

#include <vector>

#include "Engine/Locale/Locale.h"
#include "Engine/Ui/Dropdown.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Multiplication {

/// The language list: every shipped locale under its own name. A choice takes effect at once.
class LocaleDropdown final : public ReactiveBaseComponent {
 public:
  Ref<Dropdown> dropdown;
  /// Stored under the key that `DeviceLanguageLocaleSelector` reads at the next start.
  Ref<GlobalStringVariable> localizationCode;

 private:
  void OnActivate() override;
  void LocaleSelected(int index) const;

  std::vector<Locale> availableLocales_;
};

}  // namespace Corvel::Multiplication
