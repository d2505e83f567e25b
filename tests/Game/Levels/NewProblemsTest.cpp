/*
 * Shows new multiplication facts in a level sequence and reads them off the screen as a player
 * would see them. Each showing starts in a fresh scene, lets the stages run for some seconds and
 * turns the active items into strings by the position of their texts. This makes the reading
 * direction testable, which depends on the chosen number format.
 */
#include <map>

#include "Content/Story/NewFacts.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Text/Text.h"
#include "Game/Levels/NewProblems.h"
#include "Game/Levels/Sequencers.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"
#include "Support/EngineTest.h"

namespace Corvel::Multiplication {
namespace {

using testing::ElementsAre;

class NewProblemsTest : public EngineTest {
 protected:
  NewProblemsTest() { Content::AddMixerGroups(); }

  /// Shows the facts as a level does, and answers the items some time later, each read from the left.
  std::vector<std::string> Show(const std::vector<Fact>& facts, float seconds = 5) {
    ReplaceScene();
    board = Build([&](SceneObject& sequence) {
      Content::NewFactsStages(sequence, facts);
      sequence.Add<LevelStages>();
      sequence.Add<LevelStagesRunner>();
    });
    Wait(seconds);
    std::vector<std::string> items;
    for (const auto& item : board->GetAllBelow<NewProblemItem>(Search::ActiveOnly)) {
      items.push_back(Read(item));
    }
    return items;
  }

  // Puts the parts of an item in order by their horizontal position in the world. The map sorts by
  // x, so two parts at exactly the same x would leave only one.
  static std::string Read(const SceneObject& item) {
    std::map<float, std::string> parts;
    for (const auto& text : item.GetAllBelow<Text>()) {
      const Affine seen = text->Owner().WorldTransform();
      // The axes of an upright, unmirrored text point right and up. This catches items that were
      // turned without turning their texts back.
      EXPECT_GT(seen.xAxis.x, 0.99F) << text->text << " is not upright";
      EXPECT_GT(seen.yAxis.y, 0.99F) << text->text << " is not upright";
      parts[seen.origin.x] = text->text;
    }
    std::string line;
    for (const auto& [x, part] : parts) line += part;
    return line;
  }

  // Gives the name of the object that carries the first active text, not the words it shows.
  std::string Title() const { return board->GetBelow<Text>(Search::ActiveOnly)->Owner().name; }

  Ref<SceneObject> board;
};

TEST_F(NewProblemsTest, EveryFactButASquareIsShownBothWaysRound) {
  // Three facts give five lines, because 3×3 is the same both ways.
  EXPECT_THAT(Show({{3, 4}, {3, 3}, {12, 11}}),
              ElementsAre("3×4=12", "4×3=12", "3×3=9", "12×11=132", "11×12=132"));
  EXPECT_EQ(Title(), "facts.rememberMany");
  // One fact still counts as many, since it fills two lines; only a lone square gets the other
  // title.
  EXPECT_THAT(Show({{3, 4}}), ElementsAre("3×4=12", "4×3=12"));
  EXPECT_EQ(Title(), "facts.rememberMany");
  EXPECT_THAT(Show({{7, 7}}), ElementsAre("7×7=49"));
  EXPECT_EQ(Title(), "facts.rememberOne");
}

TEST_F(NewProblemsTest, FactsRunFromTheRightOnlyWhileTheFormatIsEastArabic) {
  GameState::NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
  // The order of the parts is reversed but not their digits: 10×3=30 reads 30=3×10 from the left.
  EXPECT_THAT(Show({{10, 3}, {4, 4}}), ElementsAre("30=3×10", "30=10×3", "16=4×4"));
  EXPECT_THAT(Show({{10, 3}}), ElementsAre("30=3×10", "30=10×3"));

  // In the middle of a turn, where a wrong sense of rotation would not cancel out.
  for (const auto format : {GameNumbersFormat::EastArabic, GameNumbersFormat::Normal}) {
    GameState::NumbersFormat().SetValue(format);
    // The strings do not matter here, only the checks for upright texts made while reading.
    Show({{10, 3}}, 1.7F);
  }
  EXPECT_THAT(Show({{10, 3}}), ElementsAre("10×3=30", "3×10=30"));
}

}  // namespace
}  // namespace Corvel::Multiplication
