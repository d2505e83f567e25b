/*
 * Fills the parents' page about the game mode: a strip with the current mode's name, a button to
 * change it and a hint, and the panel of custom factors below. The name is a state machine with
 * one captioned state for each of three modes.
 */
#include "Content/Modes/CustomFactors.h"
#include "Content/Modes/ModeDialogs.h"
#include "Content/Parents/Furniture.h"
#include "Content/Parents/Pages.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Player/GameMode.h"
#include "Game/Scenes/GameModeComponents.h"

namespace Content {
namespace {

void CurrentMode(SceneObject& line) {
  auto machine = Sized(line.AddChild("CurrentMode"), {240, 70})->Add<GameModeStateMachine>();
  const auto nameOf = [&](GameMode mode) {
    // `NameOf(mode)` names the state and also completes its text key, so a new mode needs a text
    // under "mode." and that name. The first call, for `x10`, sets the initial state.
    auto state = Alternative(machine, NameOf(mode));
    Caption(state, {"mode." + NameOf(mode)}, {240, 70}, 48, Palette::Blue);
    return state;
  };
  machine->x10State = nameOf(GameMode::x10);
  machine->x12State = nameOf(GameMode::x12);
  machine->customState = nameOf(GameMode::Custom);
}

}  // namespace

void ModePage(SceneObject& page) {
  auto line = Row(At(Slab(page, "rounded", {1180, 108}, Palette::Sand), {0, 218}), 30);
  CurrentMode(line);
  ChangesGameMode(TextButton(line, "GameModeButton", {"parents.changeMode"}, Face::Yellow, {380, 84}));
  Paragraph(line, {"parents.customHint"}, {430, 90}, 24)->style.bold = false;
  At(CustomFactorsPanel(page), {0, -62});
}

}  // namespace Content
