#pragma once

#include "Content/Vocabulary/Labels.h"

namespace Content {

/// A few grand words on a ribbon, 940 wide.
Ref<SceneObject> Ribbon(SceneObject& parent, LocalizedString words);

}  // namespace Content
