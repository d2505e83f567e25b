/*
 * Renders remote settings as text, one line per entry after a short heading. One function lists
 * the registered properties with the values in use, the other the raw entries of a runtime
 * configuration, so comparing the two shows where they differ.
 */
#include "Game/Configuration/RemoteConfigDumps.h"

#include <fmt/core.h>

#include "Game/Configuration/RemoteConfigService.h"

namespace Corvel::Multiplication {
namespace {

/// Whole days are left out.
std::string TimeSinceLastUpdate() {
  // abs keeps the span positive when the last update lies ahead of the current clock.
  const auto elapsed = std::chrono::abs(DateTime::UtcNow() - RemoteConfigService::LastUpdateTime());
  // The span is read as a time of day: 26 h 5 min gives 02:05:00.
  const CivilTime clock = DateTime{elapsed}.Civil();
  return fmt::format("{:02}:{:02}:{:02}", clock.hour, clock.minute, clock.second);
}

}  // namespace

std::string RemoteConfigRegistryExtensions::DumpAllSettings(const RemoteConfigRegistry& registry,
                                                            const RemoteConfigEnvironment& environmentInfo) {
  std::string dump = fmt::format(
      "EnvironmentId: {}\nEnvironmentName: {}\nElapsed Time from Last Update From Server: {}.\n\n",
      environmentInfo.environmentId, environmentInfo.environmentName, TimeSinceLastUpdate());
  for (const IRemoteConfigProperty* property : registry.Properties()) {
    dump += fmt::format("{0}: {1}\n", property->ConfigKeyName(), property->ToString());
  }
  return dump;
}

std::string RuntimeConfigExtensions::DumpAllSettings(const RuntimeConfig& runtimeConfig) {
  std::string dump = fmt::format("EnvironmentId: {}\n", runtimeConfig.environmentId);
  for (const auto& [key, json] : runtimeConfig.entries) dump += fmt::format("{}: {}\n", key, json);
  return dump;
}

}  // namespace Corvel::Multiplication
