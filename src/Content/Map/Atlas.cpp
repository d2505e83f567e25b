/*
 * Fills a screen with one state per game mode, each holding a map that is built when it is shown
 * and thrown away when it is hidden. A map consists of its pages, the arrows with their slide
 * timelines, and a signpost with the section's title. The slides name no pages, but leave their
 * targets for `Map` to fill in. `Arrows` has to run before `Signpost`, which listens to the
 * slides.
 */
#include "Content/Map/Atlas.h"

#include "Content/Assets/Variables.h"
#include "Content/Map/BuiltWhenShown.h"
#include "Content/Map/MapPage.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Core/EnumName.h"
#include "Engine/Reactive/Operators.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Player/GameState.h"
#include "Game/Scenes/GameModeComponents.h"
#include "Game/Scenes/Map/Map.h"

namespace Content {
namespace {

/// Enlarges the pages in a window that is even wider than they are, as far as every point stays in sight. A
/// tall window has no width to spare for that.
void CoverWindow(Ref<SceneObject> pages) {
  // Static because `std::clamp` takes it by reference; as a plain local it would have to be
  // captured by the lambda below.
  static constexpr float LargestScale = 1.3F;
  // The ratio is watched, so the scale follows a change of the window. A window 1.2 times as wide
  // as a page gives 1.2, one twice as wide gives 1.3, and a narrower one leaves the scale at 1.
  const auto ratio = EveryValueChanged([pages] { return pages->Parent()->RectSize() / MapPageSize; });
  pages->untilDestroyed +=
      ratio.Subscribe([pages](Vec2 by) { Scaled(pages, std::clamp(by.x, 1.F, LargestScale)); });
}

void Pages(Map& map, GameMode mode) {
  auto area = Stretch(map.Owner().AddChild("SwipeArea"));
  auto pages = area->AddChild("Pages");
  CoverWindow(pages);
  map.swipeArea = area->Add<SwipeGesture>();
  map.sectionsGroup = Fader(pages);
  for (const auto& section : Curriculum::For(mode).sections) map.sections.push_back(MapPage(pages, section));
}

/// A page comes from the right when `side` is 1, and from the left when it is -1.
Ref<TimelinePlayer> Slide(SceneObject& host, float side) {
  constexpr float Seconds = 0.55F;
  // One page width plus the gap, so that both pages move side by side at the same pace. With side
  // 1, the new page starts at this offset and the old one ends at its opposite.
  const Vec2 beside{side * (MapPageSize.x + MapPageGap), 0};
  auto slide = Timeline(host);
  // The tracks have keys in place of objects, since the two pages concerned are not known until
  // the turn. One slide can so serve any pair of neighbours.
  slide->Add<PositionTrack>(nullptr, Map::LeavingTransform).Key(0, {}).Key(Seconds, -beside, Ease::InOut);
  slide->Add<PositionTrack>(nullptr, Map::ComingTransform).Key(0, beside).Key(Seconds, {}, Ease::InOut);
  // The old page goes off a hundredth of a second before the end, while the new one stays on right
  // up to it.
  slide->Add<ActivationTrack>(nullptr, Map::LeavingActivation).Active(0, Seconds - 0.01F);
  slide->Add<ActivationTrack>(nullptr, Map::ComingActivation).Active(0, Seconds);
  Sound(slide, Speaker(host, Bus::Ui), "whoosh", 0.02F);
  return slide;
}

void Arrows(Map& map) {
  SceneObject& screen = map.Owner();
  map.leftButton = Pin(IconButton(screen, "PreviousSectionButton", "back"), Edge::Left, {60, -42});
  map.rightButton = Pin(IconButton(screen, "NextSectionButton", "next"), Edge::Right, {60, -42});
  map.navigateLeftTimeline = Slide(screen, 1);
  map.navigateRightTimeline = Slide(screen, -1);
}

void Signpost(Map& map) {
  auto sign = Pin(Row(map.Owner(), 8), Edge::Top, {0, 66});
  auto plate = Slab(sign, "pill", {430, 80});
  map.title = Named(Caption(plate, {}, {376, 60}, 42), "SectionTitle")->Owner().Get<LocalizedText>();

  auto badge = Slab(sign, "pill", {150, 80}, Palette::Yellow);
  badge->Owner().Add<NotActiveWhenCustomMode>();
  map.tablesLabel = Label(badge, "SectionTables", {114, 64}, 48);
  // Read once while building. As the map is made anew each time its mode is shown, a changed
  // setting takes effect then.
  map.tablesLabel->rightToLeft = GameState::UsesEastArabicNumbers();

  auto nod = Timeline(sign);
  nod->Add<ScaleTrack>(sign).Key(0, Vec2(0.85F)).Key(0.3F, Vec2(1), Ease::OutBack);
  // Both timelines must already be set. The sign nods when a slide stops, and the subscriptions
  // end with the nod's own timeline.
  for (const auto& slide : {map.navigateLeftTimeline, map.navigateRightTimeline}) {
    nod->untilDestroyed += slide->stopped.Subscribe([nod] { nod->Play(); });
  }
}

// The screen is stretched first, as the pages are scaled by the size of an area that fills it.
void MapOf(Ref<SceneObject> screen, GameMode mode) {
  auto map = Stretch(screen)->Add<Map>();
  map->selectedSectionIndex = Variables::SelectedSectionIndex();
  map->celebrationSeconds = 0.8F;
  Pages(map, mode);
  Arrows(map);
  Signpost(map);
}

Ref<State> ModeState(SceneObject& modes, GameMode mode) {
  // Hidden before the builder is added, so that adding it does not count as being shown and build
  // the map at once.
  auto state = Hidden(Stretch(modes.AddChild(NameOf(mode))));
  auto content = state->Add<BuiltWhenShown>();
  // `mode` is captured by value, because the build runs long after this function has returned.
  content->build = [mode](SceneObject& screen) { MapOf(screen, mode); };
  content->discardWhenHidden = true;
  return state->Add<State>();
}

}  // namespace

void Atlas(SceneObject& screen) {
  auto modes = screen.Add<GameModeStateMachine>();
  modes->x10State = ModeState(screen, GameMode::x10);
  modes->x12State = ModeState(screen, GameMode::x12);
  modes->customState = ModeState(screen, GameMode::Custom);
  // Comes last, since the state for the current mode can be looked up only after the three states
  // are assigned.
  screen.Add<StateMachine>()->initialState = modes->GetStateForMode(GameState::Mode().Value());
}

}  // namespace Content
