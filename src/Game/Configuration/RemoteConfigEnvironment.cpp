/*
 * Reads the list of remote configuration environments from the assets and finds the one for a
 * build's release type. A misspelt release type stops Load, and GetEnvironmentFor rejects a list
 * with no match or several, so neither mistake picks an environment by chance.
 */
#include "Game/Configuration/RemoteConfigEnvironment.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Corvel::Multiplication {
namespace {

std::optional<ReleaseType> ServedReleaseType(const std::string& name) {
  const auto type = EnumNamed<ReleaseType>(name);
  // "None" passes as an empty value, which never equals a release type in GetEnvironmentFor.
  if (!type && name != "None") throw std::invalid_argument(fmt::format("'{0}' value is not supported", name));
  return type;
}

}  // namespace

RemoteConfigProjectSettings RemoteConfigProjectSettings::Load() {
  RemoteConfigProjectSettings settings;
  for (const Json& entry : Service<Assets>().ReadJson("remote-config-environments.json")) {
    settings.environments.push_back(
        {entry.at("environmentName"), entry.at("environmentId"), ServedReleaseType(entry.at("releaseType"))});
  }
  return settings;
}

RemoteConfigEnvironment RemoteConfigProjectSettings::GetEnvironmentFor(ReleaseType releaseType) const {
  const auto serves = [&](const auto& environment) { return environment.releaseType == releaseType; };
  if (std::ranges::count_if(environments, serves) != 1) {
    throw std::logic_error(fmt::format("Exactly one environment must serve {} builds.", NameOf(releaseType)));
  }
  // The count above guarantees a match, so the iterator can be dereferenced.
  return *std::ranges::find_if(environments, serves);
}

}  // namespace Corvel::Multiplication
