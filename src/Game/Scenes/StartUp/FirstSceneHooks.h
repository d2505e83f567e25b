#pragma once

#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Arranges what happens once in a run, between the waking of the first scene and the start of its
/// components: the log is kept for crash reports, the locale is chosen and the opening is counted.
void InstallFirstSceneHooks();

}  // namespace Corvel::Multiplication
