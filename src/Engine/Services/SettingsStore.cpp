/*
 * Serves settings from a map loaded once, and collects changes in a second map until they are
 * committed together. Setters and deletions pass through `Record`, which also sets the time of the
 * next flush; the end of each frame checks whether it has come. Readers that meet an unusable
 * value move it away, so even a read can cause a write.
 */
#include "Engine/Services/SettingsStore.h"

#include <charconv>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/ICipher.h"

namespace Engine {
namespace {

constexpr double FlushDelayInSeconds = 0.5;

}  // namespace

SettingsStore::SettingsStore()
    : values_(Service<ISettingsStorage>().Load()),
      everyFrame_(Frames().endOfFrame.Subscribe([this] { FlushWhenDue(); })) {}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : fallback;
}

int SettingsStore::GetInt(const std::string& key, int fallback) {
  // A missing key yields the fallback as text, which parses back cleanly, so nothing is set aside.
  return ParseInt(key, GetString(key, std::to_string(fallback)), fallback);
}

std::string SettingsStore::GetEncryptedString(const std::string& key, const std::string& fallback) {
  if (!Has(key)) return fallback;
  const auto text = Service<ICipher>().Decrypt(GetString(key));
  if (!text) SetAside(key);
  return text.value_or(fallback);
}

int SettingsStore::GetEncryptedInt(const std::string& key, int fallback) {
  return ParseInt(key, GetEncryptedString(key, std::to_string(fallback)), fallback);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  if (Has(key) && GetString(key) == value) return;
  values_[key] = value;
  Record(key, value);
}

void SettingsStore::SetEncryptedString(const std::string& key, const std::string& value) {
  SetString(key, Service<ICipher>().Encrypt(value));
}

void SettingsStore::Delete(const std::string& key) {
  if (values_.erase(key) > 0) Record(key, std::nullopt);
}

void SettingsStore::Wipe() {
  for (const auto& [key, value] : std::exchange(values_, {})) Record(key, std::nullopt);
  // Set only after the deletions are recorded, because `Record` ignores everything from here on.
  // `Flush` still commits them.
  wiped_ = true;
  Flush();
}

void SettingsStore::SetAside(const std::string& key) {
  if (!Has(key)) return;
  Log::Error("[Settings]: the value of \"{}\" is damaged and is kept as \"{}\".", key, BackupKey(key));
  SetString(BackupKey(key), GetString(key));
  Delete(key);
}

void SettingsStore::Flush() {
  // After a failed commit the changes stay but no time is set, so the retry waits for the next
  // recorded write or explicit flush.
  flushTime_.reset();
  if (unflushed_.empty()) return;
  try {
    Service<ISettingsStorage>().Commit(unflushed_);
    unflushed_.clear();
  } catch (const std::exception& error) {
    Log::Error("[Settings]: cannot save: {}", error.what());
  }
}

void SettingsStore::Record(const std::string& key, std::optional<std::string> value) {
  if (wiped_) return;
  unflushed_[key] = std::move(value);
  // Only the first write sets the time, so steady writing cannot postpone the flush: writes at
  // 10.0 and 10.4 both go out at the first frame end from 10.5 on.
  if (!flushTime_) flushTime_ = Frames().unscaledTime + FlushDelayInSeconds;
}

void SettingsStore::FlushWhenDue() {
  if (flushTime_ && Frames().unscaledTime >= *flushTime_) Flush();
}

int SettingsStore::ParseInt(const std::string& key, const std::string& text, int fallback) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12a" stops early and counts as damaged.
  if (error == std::errc() && stop == end) return value;
  SetAside(key);
  return fallback;
}

SettingsStore& StoredSettings() {
  return Slot<SettingsStore>();
}

}  // namespace Engine
