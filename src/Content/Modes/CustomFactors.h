#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Player/CustomModeSettings.h"

namespace Content {

/// For `CustomModeSettingsDialog::Show`.
Template<CustomModeSettingsDialog> CustomFactorsDialog();

/// The same choice as a part of a scene, 1100 by 430, with an OK button that stores it.
Ref<CustomModeSettings> CustomFactorsPanel(SceneObject& parent);

}  // namespace Content
