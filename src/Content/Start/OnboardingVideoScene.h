/*
 * Declares the builder that fills a scene's root with the onboarding video.
 */
#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

void OnboardingVideoScene(SceneObject& root);

}  // namespace Content
