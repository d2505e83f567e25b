/*
 * Fills a dropdown with the available locales, sorted by display name, and applies the choice made
 * there. The sorted list is kept as a member, because its order matches that of the options and so
 * turns an option's index back into a locale.
 */
#include "Game/Localization/LocaleDropdown.h"

#include <algorithm>

#include "Engine/Locale/Culture.h"
#include "Engine/Locale/Localization.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Localization/LocaleExtensions.h"

namespace Corvel::Multiplication {

void LocaleDropdown::OnActivate() {
  Localization& localization = Localization::Instance();
  availableLocales_ = localization.AvailableLocales();
  std::ranges::sort(availableLocales_, Culture::SortsBefore, LocaleExtensions::GetDisplayName);

  std::vector<std::string> names;
  std::ranges::transform(availableLocales_, std::back_inserter(names), LocaleExtensions::GetDisplayName);
  dropdown->SetOptions(std::move(names));
  const auto selected = std::ranges::find(availableLocales_, localization.SelectedLocale());
  dropdown->SetValue(static_cast<int>(selected - availableLocales_.begin()));

  // Subscribed after SetValue above, so showing the current language cannot reach LocaleSelected
  // through this subscription and be reported as a change.
  subscriptions += dropdown->valueChanged.Subscribe([this](int index) { LocaleSelected(index); });
}

void LocaleDropdown::LocaleSelected(int index) const {
  const Locale locale = availableLocales_.at(index);
  AppAnalytics::Settings::LanguageChanged(Culture::EnglishName(locale));
  localizationCode->SetValue(locale.code);
  Localization::Instance().SelectLocale(locale);
}

}  // namespace Corvel::Multiplication
