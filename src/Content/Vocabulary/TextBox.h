#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Locale/LocalizedString.h"
#include "Engine/Ui/InputField.h"

namespace Content {

/// A line to type into, which shows `hint` while it is empty.
Ref<InputField> TextBox(SceneObject& parent, std::string name, Vec2 size, LocalizedString hint = {});

}  // namespace Content
