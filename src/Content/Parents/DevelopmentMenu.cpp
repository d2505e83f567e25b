/*
 * Builds the testers' menu, a modal dialog with three tabbed pages for tools, remote settings and
 * facts about the build, and the hidden button that opens it. A double click on the button runs
 * the dialog template, which calls `Menu`; `Menu` makes a tab and an empty page for each of the
 * three and hands each page to its own builder. The `RateUs` reference given to the button travels
 * in the template's lambda down to the tools page, where one of the rating buttons takes it. The
 * rows on the tools and build pages share one pattern: a title of fixed width, then the controls
 * or the value.
 */
#include "Content/Parents/DevelopmentMenu.h"

#include "Content/Assets/Scenes.h"
#include "Content/Assets/SharedAsset.h"
#include "Content/Assets/Variables.h"
#include "Content/Parents/Furniture.h"
#include "Content/Parents/Rating.h"
#include "Content/Vocabulary/DropdownBox.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/TextBox.h"
#include "Game/App/Development/DevelopmentMenu.h"
#include "Game/App/Development/DevelopmentOnly.h"
#include "Game/App/Development/GameProgressSection.h"
#include "Game/Infrastructure/Ui/ButtonEffects.h"

namespace Content {
namespace {

constexpr float LineHeight = 70;

Ref<SettingsBoolVariable> SkipProblems() {
  return SharedAsset<SettingsBoolVariable>("SkipProblems", false, "Development_SkipResolveTaskStage");
}

/// Gives a control that was made without words these untranslated ones.
template <class Control>
Ref<Control> Saying(Ref<Control> control, std::string words) {
  // The control must have a `Text` below it. Callers here make theirs with an empty `{}` in place
  // of localized words, and the plain string is written in afterwards.
  control->Owner().template GetBelow<Text>()->text = std::move(words);
  return control;
}

Ref<Text> LeftLabel(SceneObject& line, std::string name, float width) {
  auto label = Label(line, std::move(name), {width, 50}, 28);
  label->style.align = TextAlign::Start;
  return label;
}

// What follows the title of 240 adds up to 656 with the gaps of 16, so the rows come out equally
// wide: 202 + 16 + 202 + 16 + 220 for the jump, 420 + 16 + 220 for the coins, 320 + 16 + 320 for
// the pairs. Keep to that sum when adding a control, or its row will not match the others.
Ref<SceneObject> Line(SceneObject& list, std::string title) {
  auto line = Row(list, 16);
  LeftLabel(line, "Title", 240)->text = std::move(title);
  return line;
}

Ref<Button> Action(SceneObject& line, std::string name, std::string words, float width,
                   Face face = Face::Green) {
  return Saying(TextButton(line, std::move(name), {}, face, {width, LineHeight}), std::move(words));
}

void ProgressJump(SceneObject& list) {
  // `Add` returns the component, which then stands for its row: the dropdowns and the button are
  // made with it as their parent.
  auto jump = Line(list, "Section, level")->Add<GameProgressSection>();
  jump->sectionIdDropdown = DropdownBox(jump, "SectionDropdown", {202, LineHeight});
  jump->levelIdDropdown = DropdownBox(jump, "LevelDropdown", {202, LineHeight});
  jump->updateSettingsButton = Action(jump, "JumpButton", "Jump", 220);
  jump->loader = Scenes::Loader();
}

void Coins(SceneObject& list) {
  auto coins = Line(list, "Coins")->Add<SetMoneyAmountPanel>();
  coins->input = TextBox(coins, "CoinsField", {420, LineHeight});
  coins->button = Action(coins, "SetCoinsButton", "Set", 220);
}

// Both components sit on the same row, each with a button of its own. The first is given the
// template of the game's own dialog, the second the `RateUs` component that the caller passed in.
void RatingPrompts(SceneObject& list, Ref<RateUs> rateUs) {
  auto line = Line(list, "Rating prompt");
  auto custom = line->Add<ShowCustomRateUsDialogButton>();
  custom->button = Action(line, "CustomRatingButton", "The game's", 320, Face::Yellow);
  custom->dialogTemplate = RatingDialog();
  auto system = line->Add<ShowSystemRateUsDialogButton>();
  system->button = Action(line, "SystemRatingButton", "The store's", 320, Face::Yellow);
  system->rateUsComponent = std::move(rateUs);
}

void LevelSwitches(SceneObject& list) {
  auto line = Line(list, "In levels");
  const auto add = [&](std::string name, std::string words) {
    return Saying(LabelledToggle(line, std::move(name), "check", {}, {320, LineHeight}), std::move(words));
  };
  Switching(add("ActionPickerSwitch", "Pick the action"), Variables::ActionPickerOn());
  Switching(add("SkipProblemsSwitch", "Skip problems"), SkipProblems());
}

void ToolsPage(SceneObject& page, Ref<RateUs> rateUs) {
  auto list = Column(page, 18);
  ProgressJump(list);
  Coins(list);
  LevelSwitches(list);
  RatingPrompts(list, std::move(rateUs));
  auto wipe = Line(list, "Stored settings")->Add<DeleteAllUserPreferencesButton>();
  wipe->button = Action(wipe, "WipeButton", "Delete all and quit", 656, Face::Orange);
}

void RemoteConfigPage(SceneObject& page) {
  auto text = Stretch(Label(page, "RemoteSettings", {}, 20), {50, 10});
  // The whole style is replaced, so anything that `Label` set in it and that is not named here
  // falls back to its default.
  text->style = {
      .size = 20, .minSize = 10, .align = TextAlign::Start, .wrap = true, .bold = false, .markup = false};
  page.Add<RemoteConfigDevMenuPage>()->content = text;
}

Ref<Text> Fact(SceneObject& list, std::string title, std::string value) {
  auto row = Row(list, 16)->Add<DevelopmentMenuContentRow>();
  row->titleTextField = LeftLabel(row, "Title", 240);
  // `title` is copied here to name the value's label and is moved from only in `Setup` below.
  // Moving it any earlier would leave that label, or the row, without its words. The row for
  // "Store" thus has a value label named "Store".
  row->valueTextField = LeftLabel(row, title, 656);
  row->Setup(std::move(title), std::move(value));
  return row->valueTextField;
}

void BuildPage(SceneObject& page) {
  auto list = Column(page, 24);
  Fact(list, "Version", AppBuildSettings::Version().ToString());
  Fact(list, "Release type", NameOf(AppBuildSettings::ReleaseType()));
  Fact(list, "Store", NameOf(AppBuildSettings::Store()));
  Fact(list, "Identifier", AppBuildSettings::ApplicationIdentifier());
  // This row starts with an empty value, and its label goes to `InstallIdLabel`, which sits on the
  // page rather than on the row.
  page.Add<InstallIdLabel>()->label = Fact(list, "Install id", "");
}

Ref<ModalDialog> Menu(SceneObject& root, Ref<RateUs> rateUs) {
  const DialogFrame frame = Dialog(root, {1040, 580}, Layer::Menu);
  auto tabs = Pin(Row(frame.card, 12), Edge::Top, {0, 62});
  auto pages = At(Stretch(frame.card->AddChild("Pages"), {0, 64}), {0, -44});
  // Makes a page and its tab together. The state has to exist first, because `Tab` links to it and
  // takes its name from it: "Tools" gives "ToolsTab". The first call settles both which page is
  // shown at the start and which tab is on, so the two agree.
  const auto page = [&](std::string name, std::string title) {
    auto state = Stretch(Alternative(pages, std::move(name)));
    At(Label(Tab(tabs, state, {290, LineHeight}), "Title", {250, 50}, 28), OnFace)->text = std::move(title);
    return state;
  };
  ToolsPage(page("Tools", "Tools"), std::move(rateUs));
  RemoteConfigPage(page("RemoteConfig", "Remote settings"));
  BuildPage(page("Build", "Build"));

  auto dialog = Framed<OkCancelModalDialog>(root, frame);
  dialog->content = frame.content;
  // The corner button takes the place of the ok button, though `CloseButton` names its object
  // "CancelButton". No separate cancel button is assigned here.
  dialog->okButton = CloseButton(frame.card);
  return dialog;
}

}  // namespace

Ref<SceneObject> DevelopmentMenuButton(SceneObject& screen, Ref<RateUs> rateUs) {
  auto spot = screen.AddChild("Development");
  auto button = Hidden(IconButton(spot, "DevelopmentButton", "wrench", Face::Paper, {72, 76}));
  // The button starts hidden, and the component that is given its object sits on the parent
  // `spot`, not on the hidden object itself.
  spot->Add<DevelopmentOnlyComponents>()->developmentOnlyComponents = {button->Owner()};
  spot->Add<MapClipButton>()->button = button;
  // A child who plays a test build should not come upon tools that can wipe everything by a stray tap.
  auto doubleTap = button->Owner().Add<ButtonDoubleClickEventProvider>();
  doubleTap->targetButton = button;
  // The lambda captures `rateUs` by value, because the template is run long after this function
  // has returned. Each run passes on a copy, so the menu can be opened again and again.
  OpensDialog(button->Owner(), doubleTap->doubleClick,
              {"DevelopmentMenu", [rateUs](SceneObject& root) { return Menu(root, rateUs); }});
  return spot;
}

}  // namespace Content
