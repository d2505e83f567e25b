#pragma once

#include "Engine/Application.h"

namespace Content {

/// Registers every scene and opens the first.
void StartTimesTrail(Engine::Application& application);

}  // namespace Content
