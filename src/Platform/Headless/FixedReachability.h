#pragma once

#include "Engine/Services/INetworkReachability.h"

namespace Platform {

/// A network that is there, or not, as it is told.
struct FixedReachability final : Engine::INetworkReachability {
  bool reachable = true;

  bool IsReachable() const override { return reachable; }
};

}  // namespace Platform
