#pragma once

#include <string>

namespace Engine {

/// Names a scene that was registered with the `SceneManager`.
struct SceneReference {
  std::string name;

  bool operator==(const SceneReference&) const = default;
};

}  // namespace Engine
