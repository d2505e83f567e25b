#pragma once

#include "Engine/Services/ICrashReporter.h"
#include "Platform/Reporting/FatalSignalTrap.h"
#include "Platform/Reporting/JsonLinesFile.h"

namespace Platform {

/// Keeps error reports, and the install id that it makes once, in the data folder. An error that kills the
/// process leaves its stack trace there, and is reported by the next run.
class FileCrashReporter final : public Engine::ICrashReporter {
 public:
  explicit FileCrashReporter(const std::filesystem::path& dataFolder);

  void TrackError(const std::exception_ptr& error, const Engine::TextMap& properties,
                  const Engine::ErrorAttachments& attachments) override;
  void EnableUnhandledExceptionsReporting() override;
  void SetErrorAttachmentsCallback(std::function<Engine::ErrorAttachments()> callback) override;
  Engine::Task<std::optional<std::string>> GetInstallIdAsync() override;

 private:
  void Write(const char* kind, const std::exception_ptr& error, const Engine::TextMap& properties,
             const Engine::ErrorAttachments& attachments);

  JsonLinesFile file_;
  std::filesystem::path traceFile_;
  std::optional<FatalSignalTrap> trap_;
  std::optional<std::string> installId_;
  std::function<Engine::ErrorAttachments()> crashAttachments_;
  Engine::Subscription unhandled_;
};

}  // namespace Platform
