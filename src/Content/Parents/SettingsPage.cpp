/*
 * Fills the settings page with two panels side by side, one for language and sound and one for
 * playing. Most of the lines are switches, each joined by `Switching` to a variable from
 * `Variables`. The frame rate is the exception: its switch and its variable go to a component on
 * the list.
 */
#include "Content/Assets/Variables.h"
#include "Content/Modes/LanguageList.h"
#include "Content/Modes/NumbersFormatDialog.h"
#include "Content/Parents/Furniture.h"
#include "Content/Parents/Pages.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Infrastructure/Components/DeviceSettings.h"
#include "Game/Localization/BoundStates.h"

namespace Content {
namespace {

// Panels are 560 wide, so a line of 500 leaves 30 on either side.
const Vec2 LineSize{500, 84};

Ref<SceneObject> Group(SceneObject& columns, LocalizedString heading, float spacing) {
  auto panel = Slab(columns, "rounded", PageColumnSize, Palette::Sand);
  // The heading is pinned to the panel and is not part of the column that is returned, so the
  // lines a caller adds do not move it.
  Pin(Caption(panel, std::move(heading), {LineSize.x, 56}, 36, Palette::Blue), Edge::Top, {0, 52});
  return At(Column(panel, spacing), {0, -40});
}

Ref<Toggle> Switch(SceneObject& list, std::string name, LocalizedString words) {
  return LabelledToggle(list, std::move(name), "switch", std::move(words), LineSize);
}

/// In other languages than Arabic it takes no room.
void NumbersFormatButton(SceneObject& list) {
  auto line = Column(list);
  // The default is "en", whose state is empty, so a language without a state of its own gets
  // nothing. Only "ar" has the button.
  line->Add<LocalizationStateMachine>()->defaultLocale = Locale{"en"};
  Alternative(line, "Nothing")->Owner().Add<LocalizationState>()->locale = {"en"};
  // Only this state is given a size. Giving one to "Nothing" as well would leave a gap in the list
  // for the other languages.
  auto arabic = Sized(Alternative(line, "Arabic"), LineSize);
  arabic->Owner().Add<LocalizationState>()->locale = {"ar"};

  OpensDialog(MenuButton(arabic, "NumbersFormatButton", "swap", {"settings.numbersFormat"}, Face::Paper),
              NumbersFormatDialog());
}

void LanguageAndSound(SceneObject& columns) {
  auto list = Group(columns, {"settings.language"}, 16);
  LanguageList(list, LineSize);
  NumbersFormatButton(list);
  Switching(Switch(list, "MusicSwitch", {"settings.music"}), Variables::MusicOn());
  Switching(Switch(list, "SoundSwitch", {"settings.sound"}), Variables::SoundOn());
}

void Playing(SceneObject& columns) {
  auto list = Group(columns, {"settings.playing"}, 24);
  Switching(Switch(list, "KeypadSwitch", {"settings.keypad"}), Variables::UseNewKeypad());
  Switching(Switch(list, "ProceedOnFailSwitch", {"settings.proceedOnFail"}), Variables::ProceedOnFail());

  auto frameRate = list->Add<SetMaxFrameRateToggle>();
  frameRate->toggle = Switch(list, "FrameRateSwitch", {"settings.frameRate"});
  frameRate->maxFramerateEnabledVariable = Variables::MaxFrameRate();
}

}  // namespace

void SettingsPage(SceneObject& page) {
  // Two panels and the gap take 560 + 36 + 560 = 1156 of the page's 1232.
  auto columns = Row(page, 36);
  LanguageAndSound(columns);
  Playing(columns);
}

}  // namespace Content
