#pragma once

#include <string>

namespace Engine {

/// A silent video of the assets, named by its path in `videos/` without the extension: "onboarding". It is
/// read when it is played.
struct VideoClip {
  std::string name;

  /// The asset's path.
  std::string File() const { return "videos/" + name + ".ogv"; }
};

}  // namespace Engine
