/*
 * Plays levels and checks what they leave behind: progress, gold, photos, wardrobe items, sounds,
 * log lines and events. Begin launches the game at a level and opens its scene, SolveActions plays
 * a number of actions, and GoOnToMap carries on until the map is shown. Results are read from the
 * running game itself, and sounds from a silent audio device that hands over what it was given to
 * play. Some tests look into the scene and follow single objects by their path or position.
 */
#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Content/Assets/Wardrobe.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Animation/HammerEffects.h"
#include "Game/Game.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/Curriculum.h"
#include "Platform/Headless/SilentAudioDevice.h"
#include "Support/Child.h"

namespace Content {
namespace {

class LevelJourney : public Child {
 protected:
  // The level is used twice: the launch takes it as the player's progress, and Open then loads its
  // scene without the way over the map.
  void Begin(const std::string& level) {
    Launch({.level = level});
    WaitForScene("StartPlaying");
    Open(LevelDescriptor::Parse(level));
  }

  void Open(LevelDescriptor id) { game->Load(Scenes::Level(id.sectionId, id.levelId).name); }

  void SolveActions(int count) {
    for (int action = 0; action < count; ++action) {
      GoOnToProblem();
      SolveAction();
    }
  }

  void WaitForCandy() {
    WaitUntil("the candy", [this] { return Read("CandyAmount").has_value(); });
  }

  void GoOnToMap() {
    GoOnUntil("the map", [this] { return game->Scene() == "map"; });
  }

  // The cast to a reference throws if the service is another kind of device, so a wrong setup
  // fails at once.
  static Platform::SilentAudioDevice& Audio() {
    return dynamic_cast<Platform::SilentAudioDevice&>(Service<IAudioDevice>());
  }

  static int Gold() { return Game::Instance().Player().Gold().Value(); }
  static int ActiveLevel() { return GameState::Progress().ActiveLevelCode(); }
};

TEST_F(LevelJourney, EveryLevelOfEveryModeCanBeBuilt) {
  Begin("1.1");
  for (const GameMode mode : {GameMode::x10, GameMode::x12}) {
    GameState::Mode().SetValue(mode);
    for (const CurriculumSection& section : Curriculum::For(mode).sections) {
      for (const CurriculumLevel& level : section.levels) {
        // There is no expectation: building the scene is the test, and an exception from it counts
        // as a failure.
        if (!level.isFinale) Open(level.id);
      }
    }
  }
}

TEST_F(LevelJourney, ASectionEndsWithItsTablesMarkedAndAPhotoForTheAlbum) {
  Begin("1.6");
  SolveActions(2);
  GoOnUntil("the photo", [this] { return CanTap("ProceedButton") && Read("monster.meadow"); });
  GoOnToMap();
  // Code 201 is section 2, level 1, so finishing 1.6 has moved the player on to the next section.
  EXPECT_EQ(ActiveLevel(), 201);
  EXPECT_EQ(game->Stored("settings_AlbumHelp"), "1");
  EXPECT_TRUE(GameState::Statistics().HistoryOf(9, 0).StudiedProblem());
}

TEST_F(LevelJourney, TheLastSectionOfTheShorterPlanLeadsToItsFinale) {
  Begin("10.6");
  GameState::Mode().SetValue(GameMode::x10);
  // Begin opened the level before the mode was changed, so it is opened again to be built from the
  // x10 plan.
  Open({10, 6});
  SolveActions(Curriculum::For(GameMode::x10).Level({10, 6}).numberOfActions);
  GoOnUntil("the photo", [this] { return Read("monster.candy").has_value(); });
  GoOnToMap();
  // Code 1007 is level 7 of section 10, the finale of this plan.
  EXPECT_EQ(ActiveLevel(), 1007);
}

TEST_F(LevelJourney, AGumBallIsFoundOnceAndWornAtOnce) {
  Begin("1.3");
  SolveActions(2);
  const auto stars = [] { return Root().Find("Actions/Goal/GumBall/Find/StarBurst"); };
  // Until the stars are active, each check throws away the sounds played so far. What is taken
  // after the loop therefore belongs to the moment of the find and not to the walk before it. The
  // stars are looked up afresh each time because they may not exist yet.
  GoOnUntil("the gum ball's stars", [&] {
    if (stars() && stars()->IsActive()) return true;
    Audio().TakePlayed();
    return false;
  });
  game->Wait(0.1F);
  EXPECT_THAT(Audio().TakePlayed(), testing::Contains("sparkle"));
  GoOnToMap();
  const auto medal = WardrobeItem("accessory-medal");
  EXPECT_TRUE(Game::Instance().Player().IsItemAvailable(*medal));
  EXPECT_EQ(Game::Instance().Inventory().AccessoriesCategory().SelectedItem().Value(), medal);

  // On a second visit the gum ball has been found already, so the level must be built without it.
  Open({1, 3});
  EXPECT_FALSE(Root().Find("Actions/Goal/GumBall"));
}

TEST_F(LevelJourney, ACandyPaysOnlyOnceEarnedAndInFullOnlyOnce) {
  Begin("2.1");
  GoOnToProblem();
  // Loses all three hearts and then restarts the level, so an action was begun but no candy was
  // earned and the gold must still be 0.
  for (int heart = 0; heart < 3; ++heart) {
    AnswerWrongly();
    CloseCorrection();
  }
  WaitUntil("the prompt again", [this] { return CanTap("TouchTarget"); });
  Press("PauseButton");
  Press("RestartButton");
  WaitForScene("LoadingProgressScene");
  EXPECT_EQ(Gold(), 0);

  SolveActions(1);
  WaitForCandy();
  const int worth = std::stoi(*Read("CandyAmount"));
  // With a worth of 1, the full and the reduced payment could not be told apart below.
  EXPECT_GT(worth, 1);
  game->Restart();
  WaitForScene("StartPlaying");
  // The level was left in the middle, so the gold can only be here if it was stored when the candy
  // was earned.
  EXPECT_EQ(Gold(), worth);

  Open({2, 1});
  SolveActions(1);
  GoOnToProblem();
  // The first action had been paid before and now brings 1, while the second is new and pays in
  // full. With a worth of 5, the gold goes from 5 to 6 and then to 11.
  EXPECT_EQ(Gold(), worth + 1);
  SolveAction();
  GoOnToMap();
  EXPECT_EQ(Gold(), 2 * worth + 1);
}

TEST_F(LevelJourney, TheSwingShowsTheWornHammersEffectForAWhile) {
  Begin("1.2");
  Game::Instance().Inventory().SelectItem(WardrobeItem("hammer-fish"));
  SolveActions(1);
  const SceneObject& hammer = Root().GetBelow<HammerEffects>()->Owner();
  WaitUntil("the effect", [&] { return !hammer.Children().empty(); });
  EXPECT_EQ(hammer.GetBelow<ParticleSystem>()->pictures.front(), Picture("particles/hammer-fish"));
  WaitForCandy();
  // The effect hangs below the hammer only for a while, and by the time the candy is shown it must
  // be gone.
  EXPECT_TRUE(hammer.Children().empty());
}

TEST_F(LevelJourney, OnlyADevelopmentBuildLogsWhatTheKoalaPlays) {
  for (const std::string releaseType : {"Production", "PreRelease"}) {
    std::vector<std::string> lines;
    // Subscribed before the launch so that no line is missed. The list is declared first because
    // it has to outlive the subscription that writes to it, and both are renewed for each release
    // type.
    const Subscription listening =
        Log::Written().Subscribe([&](const LogEntry& entry) { lines.push_back(entry.message); });
    Launch({.level = "1.2", .settings = {{"releaseType", releaseType}}});
    WaitForScene("StartPlaying");
    Open({1, 2});
    GoOnToProblem();
    const bool logged = std::ranges::any_of(lines, [](const std::string& line) {
      return line.find(": walk started. TrackTime: ") != std::string::npos;
    });
    EXPECT_EQ(logged, releaseType != "Production") << releaseType;
  }
}

TEST_F(LevelJourney, APlantedFootDoesNotSlide) {
  Begin("1.2");
  auto& koala = *Root().Find("World/Koala")->Get<SkeletonAnimation>();
  const auto foot = [&] {
    const Skeleton& skeleton = koala.GetSkeleton();
    return skeleton.WorldTransform(skeleton.Data().FindBone("ankle-front").value()).origin;
  };
  // The bone's position is relative to the koala, so the koala's own place is added to learn where
  // the foot is in the scene.
  const auto footInWorld = [&] { return koala.Owner().WorldPosition().x + foot().x; };
  // Taken before the walk is given time, this height serves as the ground: a foot at exactly this
  // height counts as planted.
  const float planted = foot().y;
  game->Wait(0.3F);

  int framesPlanted = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const Vec2 before{footInWorld(), foot().y};
    game->Wait(Playtest::Driver::FrameTime);
    // Only frames that both begin and end on the ground are compared. A frame in which the foot
    // lands or lifts may move it.
    if (before.y != planted || foot().y != planted) continue;
    ++framesPlanted;
    EXPECT_NEAR(footInWorld(), before.x, 0.5F);
  }
  // Without this count the test would pass even if no frame had been compared.
  EXPECT_GT(framesPlanted, 5);
}

TEST_F(LevelJourney, ThePauseHoldsTheLevelAndEndsWithIt) {
  Begin("1.2");
  Press("PauseButton");
  Press("MusicToggle");
  const Vec2 koalaStood = Root().Find("World/Koala")->position;
  game->Wait(2);
  EXPECT_EQ(Root().Find("World/Koala")->position, koalaStood);
  EXPECT_EQ(game->Stored("settings_MusicOn"), "0");
  Press("OkButton");
  GoOnToProblem();

  Press("PauseButton");
  Press("BackButton");
  WaitForScene("map");
  // Leaving through the pause earns nothing: 102 is still level 1.2.
  EXPECT_EQ(ActiveLevel(), 102);
  Open({1, 2});
  game->Wait(0.1F);
  // The pause was open when the level was left, and it must not come back with the new one.
  EXPECT_FALSE(CanTap("OkButton"));
  GoOnToProblem();
}

TEST_F(LevelJourney, ATesterCanBeginAtAnyAction) {
  Begin("1.2");
  Variables::ActionPickerOn()->SetValue(true);
  // Opened again after the variable is set, so that the level is built with the picker.
  Open({1, 2});
  Press("Pick Action 3");
  SolveActions(1);
  GoOnToMap();
  // Starting at action 3, a single solved action leads to the map, and the skipped ones must not
  // be logged as completed.
  EXPECT_EQ(Events("ActionCompleted").size(), 1);
}

}  // namespace
}  // namespace Content
