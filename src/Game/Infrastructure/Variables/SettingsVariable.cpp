/*
 * Connects each storage form of a settings variable to the shared settings store. A variable asks
 * for its key first, then calls its form's Read at first use and Write at each change. Read and
 * Write of one form must use the same encoding, or stored values become unreadable.
 */
#include "Game/Infrastructure/Variables/SettingsVariable.h"

#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"

namespace Corvel::Infrastructure {

std::string EffectiveSettingsKey(const std::string& settingsKeyName, const std::string& assetName) {
  // The search finds nothing in an empty key as well as in one of only whitespace. A blank key on
  // an asset named Coins gives "settings_Coins", so renaming that asset leaves its stored value
  // behind.
  const bool isBlank = settingsKeyName.find_first_not_of(" \t\r\n") == std::string::npos;
  return isBlank ? "settings_" + assetName : settingsKeyName;
}

bool PlainFlag::Read(const std::string& key, bool fallback) {
  return StoredSettings().GetBool(key, fallback);
}

void PlainFlag::Write(const std::string& key, bool value) {
  StoredSettings().SetBool(key, value);
}

int EncryptedInteger::Read(const std::string& key, int fallback) {
  return StoredSettings().GetEncryptedInt(key, fallback);
}

void EncryptedInteger::Write(const std::string& key, int value) {
  StoredSettings().SetEncryptedInt(key, value);
}

std::string EncryptedText::Read(const std::string& key, const std::string& fallback) {
  return StoredSettings().GetEncryptedString(key, fallback);
}

void EncryptedText::Write(const std::string& key, const std::string& value) {
  StoredSettings().SetEncryptedString(key, value);
}

DateTime RoundTripDateTime::Read(const std::string& key, DateTime /*fallback*/) {
  const std::string text = StoredSettings().GetString(key);
  const auto value = DateTimeExtensions::FromRoundTripString(text);
  // Text that is present but does not parse is set aside; an absent date is ordinary and passes
  // quietly.
  if (!value && !text.empty()) StoredSettings().SetAside(key);
  return value.value_or(DateTime());
}

void RoundTripDateTime::Write(const std::string& key, DateTime value) {
  StoredSettings().SetString(key, DateTimeExtensions::ToRoundTripString(value));
}

}  // namespace Corvel::Infrastructure
