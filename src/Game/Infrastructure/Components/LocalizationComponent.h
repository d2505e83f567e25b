#pragma once

#include "Engine/Locale/Localization.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Infrastructure {

/// A component that is told the selected locale whenever it is activated, and every change while active.
class LocalizationComponent : public ReactiveBaseComponent {
 protected:
  virtual void OnLocalize(const Locale& locale) = 0;

 private:
  void OnActivate() final {
    Localization& localization = Localization::Instance();
    subscriptions +=
        localization.selectedLocaleChanged.Subscribe([this](auto& locale) { OnLocalize(locale); });
    OnLocalize(localization.SelectedLocale());
  }
};

}  // namespace Corvel::Infrastructure
