#pragma once

#include <string>
#include <vector>

#include "Engine/Core/TextMap.h"

namespace Playtest {

struct AnalyticsEvent {
  std::string name;
  Engine::TextMap properties;
};

/// What the game has told the outside world.
struct Happenings {
  std::vector<AnalyticsEvent> events;
  std::vector<std::string> urls;
  std::vector<std::string> errors;
  /// The log's lines about exceptions that were handled.
  std::vector<std::string> reports;
};

}  // namespace Playtest
