#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/TaskPanel/MultiplicationErrorModal.h"

namespace Content {

/// The board on which a wrong answer is put right.
Ref<MultiplicationErrorModal> Correction(SceneObject& root);

/// Fades out, for as long as the correction is open, something that would peep out from behind it.
void GiveWayTo(MultiplicationErrorModal& correction, SceneObject& object);

}  // namespace Content
