/*
 * Sends a caught exception to the crash reporter, then writes it to the log. Only the form with
 * properties attaches log lines.
 */
#include "Game/Infrastructure/Diagnostics/Exceptions.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Unhandled.h"
#include "Game/Infrastructure/Diagnostics/LogStorage.h"

namespace Corvel::Infrastructure::Exceptions {

void Report(const std::exception_ptr& exception) {
  Service<ICrashReporter>().TrackError(exception, {}, {});
  Log::Info("Report exception. Exception: {}", Describe(exception));
}

void Report(const std::exception_ptr& exception, const TextMap& properties) {
  // The attachments are built before the line below is logged, so the report does not spend one of
  // its few stored lines on itself.
  Service<ICrashReporter>().TrackError(exception, properties, LogStorage::CreateErrorAttachmentLogs());
  Log::Info("Report exception. Properties: {}, Exception: {}", properties.DumpToString(),
            Describe(exception));
}

}  // namespace Corvel::Infrastructure::Exceptions
