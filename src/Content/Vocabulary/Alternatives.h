#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// Two empty objects as large as their parent, of which one is shown at a time.
struct Alternatives {
  Ref<SceneObject> usual;
  Ref<SceneObject> other;
};

/// `other` is for languages that are written from the right.
Alternatives ByWritingDirection(SceneObject& parent);
/// `other` is for east-Arabic digits.
Alternatives ByNumbersFormat(SceneObject& parent);

}  // namespace Content
