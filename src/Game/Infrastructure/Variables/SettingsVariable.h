#pragma once

#include <string>

#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Infrastructure {

/// `settingsKeyName`, or a key made from the asset's name when that is blank.
std::string EffectiveSettingsKey(const std::string& settingsKeyName, const std::string& assetName);

/// A global variable that is read from the stored settings at its first use and written back at every change.
/// `Form` says how the value is stored.
template <class T, class Form>
class SettingsVariable final : public GlobalVariable<T> {
 public:
  explicit SettingsVariable(T initialValue = T(), std::string settingsKeyName = {})
      : GlobalVariable<T>(std::move(initialValue)), settingsKeyName_(std::move(settingsKeyName)) {}

  std::string SettingsKeyName() const { return EffectiveSettingsKey(settingsKeyName_, this->Name()); }

 private:
  T Load() const override {
    return static_cast<T>(Form::Read(SettingsKeyName(), Stored(this->InitialValue())));
  }
  void Store(const T& value) override { Form::Write(SettingsKeyName(), Stored(value)); }
  static Form::Type Stored(const T& value) { return static_cast<Form::Type>(value); }

  std::string settingsKeyName_;
};

struct PlainFlag {
  using Type = bool;
  static bool Read(const std::string& key, bool fallback);
  static void Write(const std::string& key, bool value);
};

/// Also serves enumerations, by their number.
struct EncryptedInteger {
  using Type = int;
  static int Read(const std::string& key, int fallback);
  static void Write(const std::string& key, int value);
};

struct EncryptedText {
  using Type = std::string;
  static std::string Read(const std::string& key, const std::string& fallback);
  static void Write(const std::string& key, const std::string& value);
};

/// A missing date reads as the earliest one, whatever the variable's initial value.
struct RoundTripDateTime {
  using Type = DateTime;
  static DateTime Read(const std::string& key, DateTime fallback);
  static void Write(const std::string& key, DateTime value);
};

using SettingsBoolVariable = SettingsVariable<bool, PlainFlag>;
using SettingsIntegerVariable = SettingsVariable<int, EncryptedInteger>;
using SettingsStringVariable = SettingsVariable<std::string, EncryptedText>;
using SettingsDateTimeVariable = SettingsVariable<DateTime, RoundTripDateTime>;

}  // namespace Corvel::Infrastructure
