/*
 * Awaits the crash reporter's optional id and turns a missing one into an empty text for callers.
 */
#include "Game/Analytics/CrashReportingExtensions.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/ICrashReporter.h"

namespace Corvel::Multiplication {

Task<std::string> CrashReportingExtensions::GetInstallId() {
  co_return (co_await Service<ICrashReporter>().GetInstallIdAsync()).value_or("");
}

}  // namespace Corvel::Multiplication
