/*
 * Reads and writes one JSON object under a settings key, in plain or encrypted form. Read calls
 * `accept` just for text that parses to an object, and catches what parsing or `accept` throws, so
 * that Load then returns its default record.
 */
#include "Game/Player/StoredRecord.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Services/SettingsStore.h"
#include "Engine/Services/UntrustedJson.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"

namespace Corvel::Multiplication {

void StoredRecord::Read(const std::function<void(const Json&)>& accept) const {
  SettingsStore& settings = StoredSettings();
  const std::string text = form == Form::Plain ? settings.GetString(key) : settings.GetEncryptedString(key);
  // Blank text counts as nothing stored, so the default stands without a report.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  try {
    const Json json = ParseUntrustedJson(text);
    if (!json.is_object()) throw std::invalid_argument("A stored record must be an object");
    accept(json);
  } catch (const std::exception&) {
    settings.SetAside(key);
    Exceptions::Report(std::current_exception(), {{"key", key}});
  }
}

void StoredRecord::Save(const Json& json) const {
  if (form == Form::Plain) {
    StoredSettings().SetString(key, json.dump());
  } else {
    StoredSettings().SetEncryptedString(key, json.dump());
  }
}

void StoredRecord::SaveAndFlush(const Json& json) const {
  Save(json);
  StoredSettings().Flush();
}

int WholeNumber(const Json& json) {
  using Limits = std::numeric_limits<int>;
  // The range is checked as a double before the conversion, since get<int> would cut 4294967296 to
  // 0. A double holds both limits of int exactly. 5.0 is refused too, as the library keeps it as a
  // floating-point number.
  if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max()) {
    throw std::invalid_argument("Expected a whole number of 32 bits");
  }
  return json.get<int>();
}

int WholeNumberOr(const Json& object, const char* key, int fallback) {
  // A missing member takes the fallback, but one that is null throws.
  return object.contains(key) ? WholeNumber(object.at(key)) : fallback;
}

}  // namespace Corvel::Multiplication
