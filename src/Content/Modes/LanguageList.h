#pragma once

#include "Content/Vocabulary/DropdownBox.h"

namespace Content {

/// The drop-down of all languages. The choice holds after a restart.
Ref<Dropdown> LanguageList(SceneObject& parent, Vec2 size);

}  // namespace Content
