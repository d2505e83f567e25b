#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Scenes/Modes/GameModeSelectionDialog.h"

namespace Content {

/// The three cards of the game modes.
Template<GameModeSelectionDialog> ModeDialog();

/// Has a button open that dialog, and the confirmation that a change then needs.
Ref<Button> ChangesGameMode(Ref<Button> button);

}  // namespace Content
