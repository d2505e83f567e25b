#pragma once

#include "Engine/Services/INetworkReachability.h"

namespace Platform {

/// Looks for a connected network interface other than the loopback. It sends nothing and never waits.
class SystemReachability final : public Engine::INetworkReachability {
 public:
  bool IsReachable() const override;
};

}  // namespace Platform
