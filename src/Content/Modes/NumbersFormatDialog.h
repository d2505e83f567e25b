#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/Dialogs/ModalDialog.h"

namespace Content {

/// The choice between the two sets of digits. It applies the choice itself, so it only needs showing.
Template<ModalDialog> NumbersFormatDialog();

}  // namespace Content
