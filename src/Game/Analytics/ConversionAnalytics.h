#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Game/Namespaces.h"

/// What concerns the second analytics back end alone.
namespace Corvel::Multiplication::ConversionAnalytics {

/// Switches it on, with the install id as its user id. A failure is logged, and the task still completes.
Task<> Initialize();

namespace Levels {

/// Sends "level12" for a first play of level 1.2, if the remote configuration lists that level.
void LevelStarted(const std::string& levelId, bool isReplay);

}  // namespace Levels

}  // namespace Corvel::Multiplication::ConversionAnalytics
