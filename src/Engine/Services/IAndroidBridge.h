#pragma once

#include <optional>
#include <string>

namespace Engine {

/// What only an Android device can be asked.
class IAndroidBridge {
 public:
  virtual ~IAndroidBridge() = default;

  /// Nothing when the device has no such setting. Throws when the bridge fails.
  virtual std::optional<std::string> SystemSetting(const std::string& name) const = 0;
};

}  // namespace Engine
