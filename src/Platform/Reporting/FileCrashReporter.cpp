/*
 * Gathers three kinds of error in one file: handled ones from TrackError, unhandled ones that the
 * log passes on, and the fatal signal of an earlier run. The last two are reported only once
 * EnableUnhandledExceptionsReporting has been called. The install id is read or made in the
 * constructor and stays the same for the life of the object.
 */
#include "Platform/Reporting/FileCrashReporter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Unhandled.h"

namespace Platform {
namespace {

using namespace Engine;

/// An id that cannot be kept would be another at the next start, and so is none.
std::optional<std::string> KeptInstallId(const std::filesystem::path& file) {
  std::string id;
  std::ifstream(file) >> id;
  if (IsGuid(id)) return id;
  id = NewGuid();
  // The flush is part of the test, so that a failed write shows here and not unnoticed when the
  // stream closes.
  if (std::ofstream stream(file); stream << id << '\n' << std::flush) return id;
  Log::Warning("[Reporting]: cannot write to {}.", file.string());
  return std::nullopt;
}

}  // namespace

FileCrashReporter::FileCrashReporter(const std::filesystem::path& dataFolder)
    : file_(dataFolder / "errors.jsonl"),
      traceFile_(dataFolder / "crash.txt"),
      installId_(KeptInstallId(dataFolder / "install-id")) {}

void FileCrashReporter::TrackError(const std::exception_ptr& error, const TextMap& properties,
                                   const ErrorAttachments& attachments) {
  Write("handled", error, properties, attachments);
}

void FileCrashReporter::EnableUnhandledExceptionsReporting() {
  // The old trace is taken before the trap is set, as a new fatal signal would truncate the same
  // file.
  if (const auto crash = FatalSignalTrap::TakeCrash(traceFile_)) {
    file_.Append({{"kind", "fatal"}, {"error", crash->signal}, {"stackTrace", crash->stackTrace}});
  }
  trap_.emplace(traceFile_);
  // The callback is looked up when an error arrives, so one that is set after this call still
  // counts.
  unhandled_ = Log::Unhandled().Subscribe([this](const std::exception_ptr& error) {
    Write("unhandled", error, {}, crashAttachments_ ? crashAttachments_() : ErrorAttachments());
  });
}

void FileCrashReporter::SetErrorAttachmentsCallback(std::function<ErrorAttachments()> callback) {
  crashAttachments_ = std::move(callback);
}

Task<std::optional<std::string>> FileCrashReporter::GetInstallIdAsync() {
  co_return installId_;
}

void FileCrashReporter::Write(const char* kind, const std::exception_ptr& error, const TextMap& properties,
                              const ErrorAttachments& attachments) {
  Json record{{"kind", kind}, {"error", Describe(error)}, {"properties", JsonObjectOf(properties)}};
  for (const auto& [text, fileName] : attachments) {
    // The first push turns the missing entry into an array; without attachments the record has no
    // such key.
    record["attachments"].push_back({{"fileName", fileName}, {"text", text}});
  }
  file_.Append(std::move(record));
}

}  // namespace Platform
