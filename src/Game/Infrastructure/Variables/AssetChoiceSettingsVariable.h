#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"

namespace Corvel::Infrastructure {

/// One of `options`, stored by its name and flushed at once. A stored name that no option has reads as none.
template <class T = Asset>
class AssetChoiceSettingsVariable final : public GlobalVariable<Ref<T>> {
 public:
  using GlobalVariable<Ref<T>>::GlobalVariable;

  std::string settingsKeyName;
  std::vector<Ref<T>> options;

 private:
  static std::string StoredName(const Ref<T>& asset) { return asset ? asset->Name() : ""; }
  std::string Key() const { return EffectiveSettingsKey(settingsKeyName, this->Name()); }

  Ref<T> Load() const override {
    const std::string name = EncryptedText::Read(Key(), StoredName(this->InitialValue()));
    const auto chosen = std::ranges::find(options, name, StoredName);
    return chosen != options.end() ? *chosen : nullptr;
  }

  void Store(const Ref<T>& value) override { EncryptedText::Write(Key(), StoredName(value)); }
  void AfterChange() override { StoredSettings().Flush(); }
};

}  // namespace Corvel::Infrastructure
