#pragma once

#include <string>

#include "Engine/Core/TextMap.h"

namespace Engine {

/// The second analytics back end, which knows its user and also gets the conversion events. It drops events
/// until collection is switched on.
class IConversionAnalytics {
 public:
  virtual ~IConversionAnalytics() = default;

  virtual void EnableCollection() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void LogEvent(const std::string& name, const TextMap& parameters) = 0;
};

}  // namespace Engine
