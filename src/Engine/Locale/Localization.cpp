/*
 * Reads the list of locales at construction, and puts off the rest: the locale is chosen when
 * first asked for, and a table is read when a text is first looked up in it. A lookup tries the
 * selected locale and then English. Listeners hear of a change after it has been stored.
 */
#include "Engine/Locale/Localization.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Assets.h"

namespace Engine {
namespace {

Locale English() {
  return {"en"};
}

}  // namespace

Localization::Localization() {
  for (const Json& code : Service<Assets>().ReadJson("locales/index.json")) available_.emplace_back(code);
}

Localization& Localization::Instance() {
  return Slot<Localization>();
}

const Locale& Localization::SelectedLocale() {
  if (!selected_) selected_ = startupSelector_ ? startupSelector_(available_) : English();
  return *selected_;
}

void Localization::SelectLocale(const Locale& locale) {
  // The new locale is stored before the event, so handlers that translate get the new texts. With
  // nothing selected before, the comparison also counts as a change.
  if (std::exchange(selected_, locale) != locale) selectedLocaleChanged.Emit(locale);
}

void Localization::SetStartupSelector(StartupSelector selector) {
  startupSelector_ = std::move(selector);
  // Something of the first scene may have asked already, and been given English.
  if (selected_) SelectLocale(startupSelector_(available_));
}

std::string Localization::Translate(const std::string& key) {
  // English is read only once a key is missing from the selected locale. If English is the
  // selected one, a missing key is just looked up twice.
  for (const Locale& locale : {SelectedLocale(), English()}) {
    const Table& table = TableOf(locale);
    if (const auto found = table.find(key); found != table.end()) return found->second;
  }
  Log::Error("[Localization]: there is no text for \"{}\".", key);
  return key;
}

const Localization::Table& Localization::TableOf(const Locale& locale) {
  if (!tables_.contains(locale.code)) {
    // The right side is evaluated first, so a conversion that throws leaves no empty table to be
    // taken for a loaded one.
    tables_[locale.code] = Service<Assets>().ReadJson("locales/" + locale.code + ".json").get<Table>();
  }
  return tables_[locale.code];
}

}  // namespace Engine
