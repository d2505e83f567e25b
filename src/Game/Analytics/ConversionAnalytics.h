#pragma once

#include "Engine/Async/Task.h"
#include "Game/Namespaces.h"

/// What concerns the second analytics back end alone.
namespace Corvel::Multiplication::ConversionAnalytics {

/// Switches it on, with the install id as its user id. A failure is logged, and the task still completes.
Task<> Initialize();

}  // namespace Corvel::Multiplication::ConversionAnalytics
