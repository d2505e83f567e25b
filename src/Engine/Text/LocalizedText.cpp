/*
 * Writes the localized string into the object's label on enabling, when the locale changes and
 * when the string is set.
 */
#include "Engine/Text/LocalizedText.h"

#include "Engine/Locale/Localization.h"
#include "Engine/Text/Text.h"

namespace Engine {

void LocalizedText::SetString(LocalizedString string) {
  string_ = std::move(string);
  Write();
}

void LocalizedText::OnEnable() {
  localeChanges_ =
      Localization::Instance().selectedLocaleChanged.Subscribe([this](const Locale&) { Write(); });
  // The locale may have changed while nothing was subscribed.
  Write();
}

void LocalizedText::Write() const {
  const auto label = Owner().Get<Text>();
  if (label && !string_.key.empty()) label->text = string_.Get();
}

}  // namespace Engine
