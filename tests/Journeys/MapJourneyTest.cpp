/*
 * Checks the map: which points start a level, how sections are browsed and how new progress is
 * shown. StartAt brings the game to the map in a chosen mode, and ReturnHavingReached imitates the
 * return from a level by setting the progress and loading the map anew. Shown picks out the one
 * active section, which Points and PointerDistanceTo then read. Points turns the row of buttons
 * into a short string, so a whole section can be compared at once.
 */
#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Scenes/Map/MapSection.h"
#include "Support/Journey.h"

using namespace Content;

namespace {

class MapJourney : public Journey {
 protected:
  void StartAt(const std::string& level, GameMode mode = GameMode::x12) {
    Launch({.level = level, .offline = true});
    WaitForScene(Scenes::StartPlaying.name);
    GameState::Mode().SetValue(mode);
    // Drops the memory of the level that was active before, so that the map does not present the
    // starting level as fresh progress.
    GameState::Progress().ResetPreviuosActiveData();
    OpenMap();
  }

  void OpenMap() { game->Load(Scenes::Map.name); }

  void ReturnHavingReached(int sectionId, int levelId) {
    GameState::Progress().SetActiveSectionAndLevel(sectionId, levelId, true);
    OpenMap();
  }

  // Positive pixels drag to the right and bring the section before, negative ones the section
  // after. The wait lets the slide end before the next step.
  void Swipe(float pixels) {
    game->Drag({640, 200}, {640 + pixels, 200}, 0.2F);
    game->Wait(0.7F);
  }

  // Meant for moments when a single section is active. The expectation reports another count
  // without stopping, and at() throws on an empty list instead of reading past its end.
  static Ref<MapSection> Shown() {
    const auto shown = Root().GetAllBelow<MapSection>(Search::ActiveOnly);
    EXPECT_EQ(shown.size(), 1);
    return shown.at(0);
  }

  /// A character for each point: * is done, ! is active and - is locked.
  static std::string Points() {
    std::string marks;
    for (const auto& point : Shown()->mapPoints) {
      const Picture look = point->buttonImage->sprite;
      // Whatever is neither the completed nor the active image counts as locked. At level 2.3 the
      // row reads "**!---".
      marks += look == point->completedImage ? '*' : look == point->activeImage ? '!' : '-';
    }
    return marks;
  }

  static float PointerDistanceTo(int levelId) {
    // Levels count from 1 and the list from 0, so level 6 is entry 5.
    const SceneObject& point = Shown()->mapPoints.at(levelId - 1);
    return glm::distance(Shown()->pointer->WorldPosition(), point.WorldPosition());
  }
};

TEST_F(MapJourney, OnlyPointsThatHaveBeenReachedStartTheirLevel) {
  StartAt("2.3");
  EXPECT_EQ(Points(), "**!---");
  EXPECT_EQ(Read("SectionTitle"), "Seashell Beach");
  EXPECT_EQ(Read("SectionTables"), "×2");

  // A locked point starts nothing. It is out of reach for a moment after the press and can be
  // tapped again a second later.
  Press("Point4");
  EXPECT_FALSE(CanTap("Point4"));
  game->Wait(1);
  EXPECT_TRUE(CanTap("Point4"));

  Press("Point2");
  WaitForScene(Scenes::Level(2, 2).name);
  // Both variables count from 0, so section 2 and level 2 are each stored as 1.
  EXPECT_EQ(Variables::SelectedSectionIndex()->Value(), 1);
  EXPECT_EQ(Variables::SelectedLevelIndex()->Value(), 1);
}

TEST_F(MapJourney, TheCustomModeAsksForItsFactorsExceptBeforeTheFinale) {
  StartAt("12.7", GameMode::Custom);
  Press("Point2");
  Press("CancelButton");
  Press("Point3");
  Press("OkButton");
  WaitForScene(Scenes::Level(12, 3).name);

  OpenMap();
  // Puts an empty scene in the place of the finale, since only the way to it matters here. Point7
  // leads there without asking for factors.
  SceneManager::Instance().Register(Scenes::Level(12, 7), [](SceneObject&) {});
  Press("Point7");
  WaitForScene(Scenes::Level(12, 7).name);
}

TEST_F(MapJourney, BrowsingStopsAtTheEndAndIsRemembered) {
  StartAt("2.3");
  Press("NextSectionButton");
  game->Wait(0.1F);
  EXPECT_FALSE(CanTap("Point6")) << "a sliding point is out of reach";
  game->Wait(0.6F);
  EXPECT_EQ(Points(), "------");
  EXPECT_FALSE(Shown()->pointer->IsActive());

  // From section 3 two swipes reach section 1. The third has nowhere to go and must leave the map
  // where it is.
  for (int i = 0; i < 3; ++i) Swipe(300);
  EXPECT_EQ(Points(), "******");
  EXPECT_FALSE(CanTap("PreviousSectionButton"));

  OpenMap();
  // The map opens on the section last browsed to and not on that of the active level, 2.3.
  EXPECT_EQ(Read("SectionTitle"), "Gumtree Meadow");
  Swipe(-300);
  EXPECT_EQ(Points(), "**!---");
}

TEST_F(MapJourney, ProgressIsShownOnceAsAWalkOrASlide) {
  StartAt("2.5");
  ReturnHavingReached(2, 6);
  // Right after the load the map still shows the old state, with the pointer away from point 6.
  // Within 0.9 s the pointer arrives and the point becomes active.
  EXPECT_EQ(Points(), "*****-");
  EXPECT_GT(PointerDistanceTo(6), 50);
  game->Wait(0.9F);
  EXPECT_EQ(Points(), "*****!");
  EXPECT_LT(PointerDistanceTo(6), 1);

  ReturnHavingReached(3, 1);
  EXPECT_EQ(Points(), "******");
  WaitUntil("the next section", [&] { return CanTap("Point1"); });
  EXPECT_EQ(Read("SectionTitle"), "Acorn Forest");
  EXPECT_EQ(Points(), "!-----");
  EXPECT_LT(PointerDistanceTo(1), 1);

  // The progress has been shown by now, so a further load goes straight to the final state.
  OpenMap();
  EXPECT_EQ(Points(), "!-----");
}

TEST_F(MapJourney, ShowsTheNearestLevelThatTheModeHas) {
  StartAt("12.2");
  GameState::Mode().SetValue(GameMode::x10);
  game->Wait(0.1F);
  // The x10 plan ends with section 10, so a player at 12.2 is shown that section.
  EXPECT_EQ(Shown()->sectionId, 10);
  EXPECT_EQ(Points(), "*******") << "progress beyond the plan has finished it";
  EXPECT_FALSE(CanTap("NextSectionButton"));

  GameState::Mode().SetValue(GameMode::x12);
  game->Wait(0.1F);
  // Level 12.2 is active again, so the change to the shorter plan had not touched the progress.
  EXPECT_EQ(Points(), "*!-----");

  GameState::Progress().Reset();
  GameState::Mode().SetValue(GameMode::Custom);
  OpenMap();
  EXPECT_EQ(Read("SectionTitle"), "Gumtree Meadow");
  EXPECT_EQ(Read("SectionTables"), std::nullopt);
  EXPECT_TRUE(CanTap("WardrobeButton"));

  // Section 3 has no level 99, so its sixth and last point is the active one.
  StartAt("3.99");
  EXPECT_EQ(Points(), "*****!");
}

TEST_F(MapJourney, AFinishedShortPlanGoesOnInTheCustomMode) {
  StartAt("10.7", GameMode::x10);
  EXPECT_EQ(Points(), "******!");
  ReturnHavingReached(11, 1);
  // Level 11.1 lies beyond the x10 plan, so the map stays in section 10 with all seven points done
  // and the pointer on the last.
  EXPECT_EQ(Points(), "*******");
  EXPECT_LT(PointerDistanceTo(7), 1);

  GameState::Mode().SetValue(GameMode::Custom);
  OpenMap();
  EXPECT_EQ(Shown()->sectionId, 11);
  EXPECT_EQ(Points(), "!-----");
}

TEST_F(MapJourney, EveryPointStaysInReachInATallOrAFlatWindow) {
  StartAt("1.1");
  // One window is taller than wide, and the other is about seven times as wide as high.
  for (const Vec2 size : {Vec2(720, 1280), Vec2(2560, 360)}) {
    game->Resize(size);
    game->Wait(1);
    for (const auto& point : Shown()->mapPoints) {
      EXPECT_TRUE(CanTap("Point" + std::to_string(point->levelId))) << point->levelId << " at " << size.x;
    }
  }
}

TEST_F(MapJourney, ClosingTheGameInMidSlideDoesNoHarm) {
  StartAt("1.1");
  Press("NextSectionButton");
  // A slide needs longer than this, so the game is closed with it still under way. Nothing is
  // expected beyond a clean end of the test.
  game->Wait(0.2F);
}

}  // namespace
