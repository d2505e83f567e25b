#pragma once

#include <deque>
#include <string>

#include "Engine/Services/ICrashReporter.h"
#include "Game/Namespaces.h"

/// Keeps the latest lines of the log, so that an error report shows what happened just before it.
namespace Corvel::Infrastructure::LogStorage {

inline constexpr std::size_t StorageLimit = 20;

/// Starts listening to the log. To be called once, after the first scene has loaded.
void InitializeOnLoad();

/// Oldest first.
const std::deque<std::string>& LatestLogMessages();
ErrorAttachments CreateErrorAttachmentLogs();

}  // namespace Corvel::Infrastructure::LogStorage
