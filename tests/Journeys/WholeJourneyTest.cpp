#include "Content/Assets/Scenes.h"
#include "Game/Player/GameMode.h"
#include "Game/Problems/Curriculum.h"
#include "Support/Journey.h"
#include "Support/ShippedCopy.h"
#include "playtest/Traveller.h"

using namespace Content;

namespace {

class WholeJourney : public JourneyOf<Playtest::Traveller>, public testing::WithParamInterface<GameMode> {
 protected:
  void ChooseMode() {
    Press("StartButton");
    Press("Mode_" + NameOf(GetParam()));
    Press("OkButton");
    while (game->Scene() != Scenes::Map.name) LeaveScene();
  }

  void PlayNextLevel(LevelDescriptor id) {
    LeaveScene();
    ASSERT_EQ(game->Scene(), Scenes::Level(id.sectionId, id.levelId).name);
    LeaveScene();
    ASSERT_EQ(game->Scene(), Scenes::Map.name);
  }
};

TEST_P(WholeJourney, LeadsFromAFreshInstallToTheFinale) {
  // The frames of a slow device make the journey three times as quick. With only the files on the build's
  // list, the list is known to hold every file that the journey opens.
  const ShippedCopy listed;
  Launch({.assets = listed.Path(), .slowness = 3});
  ChooseMode();
  ASSERT_EQ(game->Stored("GameState.GameMode"), NameOf(GetParam()));

  for (const CurriculumSection& section : Curriculum::For(GetParam()).sections) {
    for (const CurriculumLevel& level : section.levels) {
      ASSERT_NE(game->Stored("settings_GameCompleted"), "1");
      ASSERT_NO_FATAL_FAILURE(PlayNextLevel(level.id));
    }
  }
  EXPECT_EQ(game->Stored("settings_GameCompleted"), "1");
  EXPECT_THAT(Faults(), testing::IsEmpty());
  EXPECT_THAT(proofreader.Misfits(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WholeJourney, testing::Values(GameMode::x10, GameMode::x12, GameMode::Custom),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
