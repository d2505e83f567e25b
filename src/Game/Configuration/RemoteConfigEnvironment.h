#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Infrastructure/Build/ReleaseType.h"

namespace Corvel::Multiplication {

/// One of the server's sets of remote values. Its id is what tells it from the others.
struct RemoteConfigEnvironment {
  std::string environmentName;
  std::string environmentId;
  /// The builds that use it unless a tester picks another. Authored as "None" when there are none.
  std::optional<ReleaseType> releaseType;

  bool operator==(const RemoteConfigEnvironment& other) const { return environmentId == other.environmentId; }
};

struct RemoteConfigProjectSettings {
  std::vector<RemoteConfigEnvironment> environments;

  /// The list that ships in the assets.
  static RemoteConfigProjectSettings Load();

  /// Throws unless exactly one environment serves that release type.
  RemoteConfigEnvironment GetEnvironmentFor(ReleaseType releaseType) const;
};

}  // namespace Corvel::Multiplication
