#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Core/EnumName.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Services/ISettingsStorage.h"

namespace Engine {

/// The key-value settings that outlast a run. Reads come from memory. Writes reach storage at the next
/// `Flush`, which also happens by itself within a second, on pause and on quit. A value that cannot be
/// decrypted or parsed is set aside and reads as missing.
class SettingsStore final {
 public:
  SettingsStore();

  bool Has(const std::string& key) const { return values_.contains(key); }

  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int GetInt(const std::string& key, int fallback = 0);
  bool GetBool(const std::string& key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) != 0; }
  std::string GetEncryptedString(const std::string& key, const std::string& fallback = {});
  int GetEncryptedInt(const std::string& key, int fallback = 0);

  template <class Enum>
  Enum GetEnum(const std::string& key, Enum fallback) {
    const auto value = EnumNamed<Enum>(GetString(key, NameOf(fallback)));
    if (!value) SetAside(key);
    return value.value_or(fallback);
  }

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
  void SetEncryptedString(const std::string& key, const std::string& value);
  void SetEncryptedInt(const std::string& key, int value) { SetEncryptedString(key, std::to_string(value)); }

  void Delete(const std::string& key);
  /// Deletes everything for good: later writes of this run no longer reach storage.
  void Wipe();
  /// Moves a damaged value to `BackupKey(key)`, where it can still be rescued, and logs an error.
  void SetAside(const std::string& key);
  static std::string BackupKey(const std::string& key) { return key + ".Damaged"; }

  /// A failure is logged, and the writes are tried again at the next flush.
  void Flush();

 private:
  void Record(const std::string& key, std::optional<std::string> value);
  void FlushWhenDue();
  int ParseInt(const std::string& key, const std::string& text, int fallback);

  std::map<std::string, std::string> values_;
  ISettingsStorage::Changes unflushed_;
  std::optional<double> flushTime_;
  bool wiped_ = false;
  Subscription everyFrame_;
};

SettingsStore& StoredSettings();

}  // namespace Engine
