/*
 * Stores what the game sends to its analytics and crash services in public members, for a test to
 * read afterwards. Both ways of sending an event end in one list, in order of arrival. The crash
 * recorder also takes settings from the test, which decide what a request for the install id
 * brings.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Unhandled.h"
#include "Engine/Services/IConversionAnalytics.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/IEventAnalytics.h"

struct RecordedEvent {
  std::string name;
  Engine::TextMap properties;
};

/// Serves as either analytics back end.
struct RecordingAnalytics final : Engine::IEventAnalytics, Engine::IConversionAnalytics {
  std::vector<RecordedEvent> events;
  bool collecting = false;
  // Empty until an id is set, which tells "not set" from an id that is an empty string.
  std::optional<std::string> userId;

  /// The properties of each event of that name.
  std::vector<Engine::TextMap> Named(const std::string& name) const {
    std::vector<Engine::TextMap> found;
    for (const RecordedEvent& event : events) {
      if (event.name == name) found.push_back(event.properties);
    }
    return found;
  }

  /// Each event as "name key: value, key: value", without its random id.
  std::vector<std::string> Summaries() const {
    std::vector<std::string> summaries;
    for (const auto& [name, properties] : events) {
      Engine::TextMap shown;
      for (const auto& [key, value] : properties) {
        if (key != "CustomEventId") shown.Add(key, value);
      }
      // The space is added even when no properties are left to show.
      summaries.push_back(name + " " + shown.DumpToString());
    }
    return summaries;
  }

  void TrackEvent(const std::string& name, const Engine::TextMap& properties) override {
    events.push_back({name, properties});
  }

  void LogEvent(const std::string& name, const Engine::TextMap& parameters) override {
    // Goes the same way as TrackEvent, so Named and Summaries cover both interfaces.
    TrackEvent(name, parameters);
  }

  void EnableCollection() override { collecting = true; }
  void SetUserId(const std::string& id) override { userId = id; }
};

struct RecordingCrashReporter final : Engine::ICrashReporter {
  struct Report {
    std::string error;
    Engine::TextMap properties;
    Engine::ErrorAttachments attachments;
  };

  std::vector<Report> reports;
  bool reportsUnhandled = false;
  std::function<Engine::ErrorAttachments()> attachmentsCallback;
  // Handed out as it stands, so a test can clear it to play a service without an id.
  std::optional<std::string> installId = "11111111-2222-4333-8444-555555555555";
  bool installIdFails = false;

  void TrackError(const std::exception_ptr& error, const Engine::TextMap& properties,
                  const Engine::ErrorAttachments& attachments) override {
    // The exception is turned into text at once, so a test can compare it without rethrowing.
    reports.push_back({Engine::Describe(error), properties, attachments});
  }

  void EnableUnhandledExceptionsReporting() override { reportsUnhandled = true; }

  void SetErrorAttachmentsCallback(std::function<Engine::ErrorAttachments()> callback) override {
    // Only kept, not called, so a test has to call it to see the attachments.
    attachmentsCallback = std::move(callback);
  }

  Engine::Task<std::optional<std::string>> GetInstallIdAsync() override {
    // The co_return below makes this a coroutine, so the exception goes to the task's promise and
    // not straight out of the call.
    if (installIdFails) throw std::runtime_error("no install id");
    co_return installId;
  }
};
