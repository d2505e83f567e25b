#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/TextMap.h"

namespace Engine {

struct ErrorAttachment {
  std::string text;
  std::string fileName;
};

using ErrorAttachments = std::vector<ErrorAttachment>;

/// Where errors are reported. It also knows the id that tells this installation from all others.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  /// Reports an exception that the game has handled.
  virtual void TrackError(const std::exception_ptr& error, const TextMap& properties,
                          const ErrorAttachments& attachments) = 0;

  /// From now on every unhandled exception is reported too, with what the callback answers at that moment.
  virtual void EnableUnhandledExceptionsReporting() = 0;
  virtual void SetErrorAttachmentsCallback(std::function<ErrorAttachments()> callback) = 0;

  /// A GUID as text, or nothing when the service has none.
  virtual Task<std::optional<std::string>> GetInstallIdAsync() = 0;
};

}  // namespace Engine
