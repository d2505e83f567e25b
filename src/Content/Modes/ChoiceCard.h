#pragma once

#include "Content/Vocabulary/Controls.h"

namespace Content {

/// One big card of a group. It turns yellow and gets a tick while it is the chosen one.
Ref<Toggle> ChoiceCard(ToggleGroup& group, std::string name, Vec2 size);

}  // namespace Content
