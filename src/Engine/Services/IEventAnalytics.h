#pragma once

#include <string>

#include "Engine/Core/TextMap.h"

namespace Engine {

/// The first analytics back end, which gets every usage event. It never makes its caller wait.
class IEventAnalytics {
 public:
  virtual ~IEventAnalytics() = default;

  virtual void TrackEvent(const std::string& name, const TextMap& properties) = 0;
};

}  // namespace Engine
