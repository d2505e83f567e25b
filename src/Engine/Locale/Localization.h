#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Locale/Locale.h"
#include "Engine/Reactive/Event.h"

namespace Engine {

/// The shipped locales, the selected one and its texts. `locales/index.json` lists the codes, and each locale
/// has a JSON file of keys and texts beside it.
class Localization final {
 public:
  using StartupSelector = std::function<Locale(const std::vector<Locale>& available)>;

  Localization();
  static Localization& Instance();

  const std::vector<Locale>& AvailableLocales() const { return available_; }
  /// The first call asks the start-up selector; without one the locale is English.
  const Locale& SelectedLocale();
  void SelectLocale(const Locale& locale);
  void SetStartupSelector(StartupSelector selector);

  /// A key that not even English has is logged as an error and stands for itself.
  std::string Translate(const std::string& key);

  Event<const Locale&> selectedLocaleChanged;

 private:
  using Table = std::map<std::string, std::string>;

  const Table& TableOf(const Locale& locale);

  std::vector<Locale> available_;
  std::optional<Locale> selected_;
  StartupSelector startupSelector_;
  std::map<std::string, Table> tables_;
};

}  // namespace Engine
