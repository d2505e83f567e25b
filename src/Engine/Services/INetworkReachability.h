#pragma once

namespace Engine {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;

  /// Whether the device is on a network now. That does not promise that any server will answer.
  virtual bool IsReachable() const = 0;
};

}  // namespace Engine
