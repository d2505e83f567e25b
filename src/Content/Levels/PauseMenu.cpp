/*
 * Builds the pause button and the pause menu, which are linked only through the current
 * application state. The button sets it to paused, which brings up the menu's dialog, and the play
 * button sets it back to playing, which takes the dialog away. The ways to the map and to a
 * restart leave the state as it is, so a level's menu sets it to playing when it starts.
 */
#include "Content/Levels/PauseMenu.h"

#include "Content/Assets/ApplicationStates.h"
#include "Content/Assets/Variables.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Dialogs.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Infrastructure/Scenes/SceneButtons.h"
#include "Game/Infrastructure/States/ApplicationStateObject.h"
#include "Game/Infrastructure/States/ApplicationStateSetters.h"

namespace Content {
namespace {

// Puts the setter on the button's own object and returns the button, so that the call can wrap the
// one that makes it.
Ref<Button> Enters(Ref<Button> button, Ref<ApplicationState> state) {
  auto setter = button->Owner().Add<SetStateOnButtonClick>();
  setter->button = button;
  setter->applicationState = ApplicationStates::Current();
  setter->stateToSet = std::move(state);
  return button;
}

void Restarts(Ref<Button> button) {
  auto reload = button->Owner().Add<ReloadLevelButton>();
  reload->button = button;
  reload->loader = Scenes::Loader();
}

// Takes the more general variable type, to which the settings variables for music and sound
// convert.
void Switch(SceneObject& parent, std::string name, const std::string& icon,
            Ref<GlobalBoolVariable> variable) {
  auto toggle = BareToggle(parent, std::move(name), {220, 88});
  Mirrored(At(Icon(toggle, icon, 64, Palette::Ink), {-66, 0}));
  auto image = Flipped(Mirrored(At(Art(toggle, "ui/switch-on"), {40, 0})));
  ShowState(toggle, image, "ui/switch-on", "ui/switch-off");
  Switching(toggle, std::move(variable));
}

/// The level before may have been left from this menu.
void BeginUnpaused(SceneObject& menu) {
  auto begin = menu.Add<SetStateOnStart>();
  begin->applicationState = ApplicationStates::Current();
  begin->stateToSet = ApplicationStates::Playing();
}

void ShowWhilePaused(SceneObject& menu, const DialogFrame& frame) {
  // Time stands still during the pause, so timelines that followed the time scale would freeze
  // before the dialog had opened or closed.
  frame.showTimeline->ignoresTimeScale = frame.hideTimeline->ignoresTimeScale = true;
  auto shown = menu.Add<ApplicationStateObject>();
  shown->applicationState = ApplicationStates::Current();
  // Paused is the only state listed, so the dialog belongs to no other.
  shown->enabledForStates = {ApplicationStates::Pause()};
  shown->showTimelines = {frame.showTimeline};
  shown->hideTimelines = {frame.hideTimeline};
}

}  // namespace

// Knows nothing of the menu, so a scene that has this button needs a PauseMenu as well; without
// one the game would pause with no way on.
Ref<Button> PauseButton(SceneObject& parent) {
  return Enters(Pin(IconButton(parent, "PauseButton", "pause"), Edge::TopLeft, {66, 65}),
                ApplicationStates::Pause());
}

void PauseMenu(SceneObject& root) {
  auto menu = root.AddChild("PauseMenu");
  const DialogFrame frame = Dialog(menu, {700, 470}, Layer::Menu);
  Title(frame.card, {"pause.title"});

  auto ways = At(Row(frame.card, 36), {0, 16});
  LeadsTo(IconButton(ways, "BackButton", "map", Face::Blue, {136, 140}), Scenes::Map);
  // Resuming only changes the state; the dialog then closes through ShowWhilePaused.
  Enters(IconButton(ways, "OkButton", "play", Face::Green, {240, 180}), ApplicationStates::Playing());
  Restarts(IconButton(ways, "RestartButton", "restart", Face::Orange, {136, 140}));

  auto switches = Pin(Row(frame.card, 60), Edge::Bottom, {0, 80});
  Switch(switches, "MusicToggle", "music", Variables::MusicOn());
  Switch(switches, "SoundToggle", "sound", Variables::SoundOn());
  BeginUnpaused(menu);
  ShowWhilePaused(menu, frame);
}

}  // namespace Content
