#pragma once

#include "Content/Vocabulary/Controls.h"
#include "Engine/Ui/Dropdown.h"

namespace Content {

/// A field that shows its chosen option and opens a scrolling list of them all.
Ref<Dropdown> DropdownBox(SceneObject& parent, std::string name, Vec2 size);

}  // namespace Content
