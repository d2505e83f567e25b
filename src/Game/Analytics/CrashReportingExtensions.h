#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication::CrashReportingExtensions {

/// The GUID of this installation, or an empty text when the crash reporter has none.
Task<std::string> GetInstallId();

}  // namespace Corvel::Multiplication::CrashReportingExtensions
