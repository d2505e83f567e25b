#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// The four numbers of a build. Versions are ordered by their code, in which a field of 100 or more runs into
/// its neighbour: 3.2.0.100 and 3.2.1.0 differ, yet neither comes first.
struct BuildVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
  int buildNumber = 0;

  /// `Parse("3.2.0", "1")`. Throws unless it finds three dotted integers and one more.
  static BuildVersion Parse(std::string_view bundleVersion, std::string_view buildNumber);
  static BuildVersion FromVersionCode(int versionCode);

  int VersionCode() const;
  std::string ToString() const;

  bool operator==(const BuildVersion&) const = default;
  std::weak_ordering operator<=>(const BuildVersion& other) const {
    return VersionCode() <=> other.VersionCode();
  }
};

}  // namespace Corvel::Infrastructure
