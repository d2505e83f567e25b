/*
 * Provides two event sinks, each appending to its own file in the data folder. The one for plain
 * events writes from the start, while the one for conversions has to be switched on first.
 */
#pragma once

#include "Engine/Services/IConversionAnalytics.h"
#include "Engine/Services/IEventAnalytics.h"
#include "Platform/Reporting/JsonLinesFile.h"

// The two analytics back ends of the desktop. Nothing that they are told leaves the device.

namespace Platform {

class FileEventAnalytics final : public Engine::IEventAnalytics {
 public:
  explicit FileEventAnalytics(const std::filesystem::path& dataFolder) : file_(dataFolder / "events.jsonl") {}

  void TrackEvent(const std::string& name, const Engine::TextMap& properties) override;

 private:
  JsonLinesFile file_;
};

class FileConversionAnalytics final : public Engine::IConversionAnalytics {
 public:
  explicit FileConversionAnalytics(const std::filesystem::path& dataFolder)
      : file_(dataFolder / "conversions.jsonl") {}

  void EnableCollection() override { collecting_ = true; }
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  void LogEvent(const std::string& name, const Engine::TextMap& parameters) override;

 private:
  JsonLinesFile file_;
  // Nothing sets it back, so collection lasts as long as the object.
  bool collecting_ = false;
  // Goes into each record as it stands at that moment; it is empty before SetUserId.
  std::string userId_;
};

}  // namespace Platform
