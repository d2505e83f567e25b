/*
 * Sets up the crash reporter. It is given a function rather than text, so the log lines are
 * gathered when the reporter calls it.
 */
#include "Game/Infrastructure/Diagnostics/CrashReports.h"

#include "Engine/Core/Device.h"
#include "Game/Infrastructure/Diagnostics/LogStorage.h"

namespace Corvel::Infrastructure {

void EnableErrorAttachments::InitializeOnLoad() {
  Service<ICrashReporter>().SetErrorAttachmentsCallback(LogStorage::CreateErrorAttachmentLogs);
}

void EnableUnhandledExceptionsReporting::Start() {
  Service<ICrashReporter>().EnableUnhandledExceptionsReporting();
}

}  // namespace Corvel::Infrastructure
