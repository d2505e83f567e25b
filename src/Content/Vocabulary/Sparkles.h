#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Motion/ParticleSystem.h"

namespace Content {

/// A burst of sparks that fly about `reach` far, each time that it is played.
Ref<ParticleSystem> Sparkles(SceneObject& parent, int count, float reach);

}  // namespace Content
