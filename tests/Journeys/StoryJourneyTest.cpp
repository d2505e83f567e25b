/*
 * Follows the story parts of the game: the intro, the tutorials that teach a trick, and the
 * finale. Begin launches offline and waits for the start screen, then a test loads the scene it
 * needs or presses its way there. What the player would see is read from labels, from the texts of
 * the tutorial's glyphs and from the skins of the characters, while progress and mode are shared
 * through GameState.
 */
#include <map>
#include <set>

#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Engine/Text/Text.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Support/Journey.h"
#include "Support/LoopbackServer.h"

namespace Content {
namespace {

class StoryJourney : public Journey {
 protected:
  void Begin(const std::string& level = {}) {
    Launch({.level = level, .offline = true});
    WaitForScene(Scenes::StartPlaying.name);
  }

  void Open(const SceneReference& scene) { game->Load(scene.name); }

  /// The tutorial's sum as it stands on the screen, from the left.
  static std::string Sum() {
    // The map is sorted by the position on the screen, so the glyphs come out from left to right,
    // whatever their order in the scene. Glyphs with no width are hidden parts of the trick and
    // are left out.
    std::map<float, std::string> glyphs;
    for (const auto& text : Root().GetAllBelow<Text>(Search::ActiveOnly)) {
      const SceneObject& glyph = text->Owner();
      if (glyph.name == "Glyph" && glyph.scale.x > 0) glyphs[glyph.WorldPosition().x] = text->text;
    }
    std::string sum;
    for (const auto& [x, text] : glyphs) sum += text;
    return sum;
  }
};

TEST_F(StoryJourney, TheFirstStartTellsTheStoryAndThenWaitsToGoOnToTheMap) {
  Begin();
  Press("StartButton");
  Press("OkButton");
  WaitForScene(Scenes::Intro.name);
  std::set<std::string> lines;
  // The condition is asked again and again, so it also collects the lines on its way. The set
  // counts a line once, however long it stays on the screen.
  WaitUntil("the end of the story", [&] {
    if (const auto line = Read("SpokenLine"); line && !line->empty()) lines.insert(*line);
    return game->Look().Target("ProceedButton")->label == "Let's go!";
  });
  EXPECT_EQ(lines.size(), 3);

  Press("ProceedButton");
  WaitForScene(Scenes::Map.name);
  // Section 1, level 1: the section times 100 plus the level.
  EXPECT_EQ(GameState::Progress().ActiveLevelCode(), 101);
}

TEST_F(StoryJourney, TheIntroCanBeSkippedInTheMiddleOfALine) {
  Begin();
  Open(Scenes::Intro);
  game->Wait(3.5F);
  game->Tap("ProceedButton");
  WaitUntil("the map", [this] { return game->Scene() == Scenes::Map.name; }, 3);
}

TEST_F(StoryJourney, AServerThatForbidsSkippingHidesTheButtonUntilTheEnd) {
  LoopbackServer server;
  Launch({.settings = {{"remoteConfigUrl", server.Url("/config")}}});
  WaitForScene(Scenes::StartPlaying.name);
  Open(Scenes::Intro);
  // The answer is sent only after the button has been seen, so the new setting has to reach an
  // intro that is already running.
  WaitUntil("the skip button", [this] { return Read("intro.skip") == "Skip"; });
  server.Answer("/config", {.body = R"({"Cinematic.CanSkipIntro": false})"});
  WaitUntil("the button to go", [this] { return !CanTap("ProceedButton"); }, 5);

  WaitUntil("the button to return", [this] { return CanTap("ProceedButton"); });
  EXPECT_EQ(Read("intro.skip"), "Let's go!");
  Press("ProceedButton");
  WaitForScene(Scenes::Map.name);
}

TEST_F(StoryJourney, EachTrickArrivesAtItsAnswerInEitherFormat) {
  struct Case {
    SceneReference level;
    GameNumbersFormat format;
    std::string sum;
  };
  Begin();
  for (const auto& [level, format, sum] :
       {Case{Scenes::Level(1, 1), GameNumbersFormat::Normal, "1×3=3"},
        Case{Scenes::Level(1, 3), GameNumbersFormat::Normal, "3×0=0"},
        Case{Scenes::Level(11, 1), GameNumbersFormat::Normal, "11×3=33"},
        Case{Scenes::Level(3, 1), GameNumbersFormat::EastArabic, "30=3×10"}}) {
    GameState::Mode().SetValue(GameMode::x12);
    GameState::NumbersFormat().SetValue(format);
    Open(level);
    // The glyphs are still moving when the button appears, so the sum is read some seconds later.
    WaitUntil("the tutorial", [this] { return CanTap("ProceedButton"); });
    game->Wait(4.2F);
    EXPECT_EQ(Sum(), sum);
  }
}

TEST_F(StoryJourney, ALevelTeachesItsTrickAndThenItsFactsExceptInTheCustomMode) {
  Begin();
  Open(Scenes::Level(1, 1));
  WaitUntil("the trick", [this] { return Read("tip.one").has_value(); });
  Press("ProceedButton");
  WaitUntil("the facts", [this] { return Read("facts.rememberMany").has_value(); });
  Press("ProceedButton");
  WaitUntil("the first obstacle", [this] { return CanTap("TouchTarget"); });
  EXPECT_FALSE(Read("facts.rememberMany"));

  // No button is pressed this time: the first obstacle has to come by itself, without the trick
  // and the facts.
  GameState::Mode().SetValue(GameMode::Custom);
  Open(Scenes::Level(1, 1));
  WaitUntil("the first obstacle", [this] { return CanTap("TouchTarget"); });
}

TEST_F(StoryJourney, TheFinaleGathersEveryMonsterOfItsPlanAndCanBeWatchedAgain) {
  Begin("10.7");
  // The finale is level 7 of the last section, which is 10 in the x10 mode and 12 in the Custom
  // mode. One monster for each section is expected.
  for (const auto& [mode, sections] : {std::pair(GameMode::x10, 10), std::pair(GameMode::Custom, 12)}) {
    GameState::Mode().SetValue(mode);
    // Reset for each mode, so that the check after the photo shows what this finale has set, not
    // the one before.
    Variables::GameCompleted()->SetValue(false);
    Open(Scenes::Level(sections, 7));
    // Monsters are told apart by their skins, so two with the same skin would count as one and the
    // test would fail.
    std::set<std::string> cast;
    for (const auto& character : Root().GetAllBelow<SkeletonAnimation>(Search::ActiveOnly)) {
      if (character->Owner().name == "Monster") cast.insert(character->initialSkinName);
    }
    EXPECT_EQ(cast.size(), sections);

    Press("ProceedButton");
    WaitUntil("the photo", [this] { return Read("finale.photo").has_value(); });
    Press("ProceedButton");
    WaitForScene(Scenes::Map.name);
    EXPECT_TRUE(Variables::GameCompleted()->Value());
    // The point of the finale can be tapped again, although the game is completed.
    WaitUntil("the finale's point", [this] { return CanTap("Point7"); });
  }
}

}  // namespace
}  // namespace Content
