#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::App {

/// Tells analytics whether the device can use ASTC textures. A device that cannot be asked costs a log line.
class ASTCSupportDetector final : public Component {
  void Start() override { Spawn(RequestASTCSupportDetection()); }
  Task<> RequestASTCSupportDetection();
};

}  // namespace Corvel::App
