#pragma once

#include <memory>

#include "Engine/Core/DateTime.h"
#include "Engine/Services/RuntimeConfig.h"
#include "Game/Configuration/CloudServicesProvider.h"
#include "Game/Configuration/RemoteConfig.h"

namespace Corvel::Multiplication {

/// Owns the game's remote settings and makes the run's one fetch of them.
class RemoteConfigService final : public FlowOwner {
 public:
  RemoteConfigService(std::shared_ptr<CloudServicesProvider> cloudServicesProvider,
                      RemoteConfigEnvironment environment);

  const RemoteConfig& Config() const { return config_; }

  /// Waits for the sign-in, however long that takes, and applies the server's answer. When the fetch fails,
  /// so does this task, and the settings stay as they were.
  Task<> InitializeAndFetchConfig(CancellationToken cancellationToken);

  /// When an answer of the server was last applied, in universal time; the earliest date if never.
  static DateTime LastUpdateTime();
  static void SetLastUpdateTime(DateTime time);

 private:
  void ApplyRemoteSettings(const RuntimeConfig& runtimeConfig) const;
  void OnSettingsUpdated(const RuntimeConfig& runtimeConfig) const;

  std::shared_ptr<CloudServicesProvider> cloudServicesProvider_;
  RemoteConfig config_;
};

}  // namespace Corvel::Multiplication
