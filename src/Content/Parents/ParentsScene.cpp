/*
 * Builds the parents' section as a binder, a row of tabs above a card that holds five pages.
 * `EmptyBinder` makes the row and the card; `Page` then adds a page with its tab and returns the
 * page's object for a builder to fill. `EmptyBinder` has to come first, since `Page` expects the
 * font size constraint to be on the row already. Statistics is made first and is therefore the
 * page shown at the start.
 */
#include "Content/Parents/ParentsScene.h"

#include "Content/Parents/Furniture.h"
#include "Content/Parents/Pages.h"
#include "Content/Rewards/StatisticsTable.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Scenery.h"
#include "Engine/Locale/Localization.h"
#include "Game/Analytics/SceneTrackers.h"
#include "Game/Infrastructure/Ui/LayoutBehaviours.h"

namespace Content {
namespace {

struct Binder {
  Ref<SceneObject> tabs;
  Ref<SceneObject> pages;
};

Ref<SceneObject> Page(const Binder& binder, std::string name, const std::string& icon,
                      LocalizedString title) {
  auto page = Alternative(binder.pages, std::move(name));
  FadeIn(Entrance(page), page);

  auto line = At(Row(Tab(binder.tabs, page, {218, 84}), 6), OnFace);
  Icon(line, icon, 36, Palette::Ink);
  // The full size is copied into the handler now, before the caption joins the constraint below
  // and can be shrunk. The subscription is kept by the caption, so it ends with it.
  auto caption = Caption(line, std::move(title), {144, 56}, 28);
  // The tabs only ever shrink to match, so each language starts from the full size.
  caption->untilDestroyed += Localization::Instance().selectedLocaleChanged.Subscribe(
      [caption, size = caption->style.size](const Locale&) { caption->style.size = size; });
  binder.tabs->Get<MinFontSizeContraint>()->textFields.push_back(caption);
  return page->Owner();
}

Binder EmptyBinder(SceneObject& screen) {
  // Five tabs of 218 with gaps of 8 take 5 * 218 + 4 * 8 = 1122. Half of that, moved by 55,
  // reaches 616, which is half the card's width of 1232, so the row ends level with the card. A
  // sixth tab would need 1348, more than the card has.
  auto tabs = Mirrored(At(Row(screen, 8), {55, 295}));
  tabs->Add<MinFontSizeContraint>();
  auto card = At(Card(screen, PageSize), {0, -54});
  SlideIn(Entrance(card), card, {0, -80});
  return {tabs, card->AddChild("Pages")};
}

}  // namespace

void ParentsScene(SceneObject& root) {
  PlayMusic("music-map");
  Scenery(root, PlaceNamed("meadow"), {.sun = {-270, 100}});

  auto screen = Screen(root, "Parents");
  const Binder binder = EmptyBinder(screen);
  StatisticsTable(Page(binder, "Statistics", "chart", {"parents.statistics"}));
  ModePage(Page(binder, "Mode", "grid", {"parents.mode"}));
  SettingsPage(Page(binder, "Settings", "gear", {"parents.settings"}));
  AboutPage(Page(binder, "About", "info", {"parents.about"}));
  ContactPage(Page(binder, "Contact", "mail", {"parents.contact"}));
  screen->Add<AnalyticsTimerComponent>()->namePrefix = "ParentsSection";
  LeadsBack(BackButton(screen));
  OpeningCurtain(root);
}

}  // namespace Content
