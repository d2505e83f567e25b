/*
 * Checks how a level plan is read from JSON and turned into a list of problems. Most tests pass a
 * small action description to Draw, which parses it and draws with the shared player statistics,
 * so answers recorded earlier in a test steer the result. Since drawing is random, such tests
 * repeat it and check what holds for each list or how often a fact turns up. The rest cover plan
 * selection by mode, the return of missed problems and the lookup of tips.
 */
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/LevelPlan.h"
#include "Game/Problems/ProblemTipsConfiguration.h"
#include "Support/EngineTest.h"

using namespace Corvel::Multiplication;
using namespace testing;

namespace {

// Keeps the order of the list and of the factors, so tests can tell 3x4 from 4x3.
std::vector<std::string> Texts(const std::vector<MultiplicationProblem>& problems) {
  std::vector<std::string> texts;
  for (const auto& problem : problems) {
    texts.push_back(fmt::format("{}x{}", problem.Multiplier1(), problem.Multiplier2()));
  }
  return texts;
}

class LevelPlanTest : public EngineTest {
 protected:
  std::vector<std::string> Draw(const char* action) {
    return Texts(ActionConfiguration::FromJson(Json::parse(action)).GetProblems(statistics));
  }

  PlayerStatistics& statistics = GameState::Statistics();
};

TEST_F(LevelPlanTest, FaultsInALevelFileAreFoundWhenItIsRead) {
  // The faults in turn: "1.1" and "1-1" are the same id twice, an id without numbers, an input
  // type in the wrong case, a multiplication sign instead of the letter x, and a factor above 12.
  for (const char* levels : {R"({"id": "1.1"}, {"id": "1-1"})", R"({"id": "one"})",
                             R"({"id": "1.1", "actions": [{"inputType": "choice"}]})",
                             R"({"id": "1.1", "actions": [{"problems": ["3×4"]}]})",
                             R"({"id": "1.1", "actions": [{"problems": ["3x13"]}]})"}) {
    const Json file = Json::parse(fmt::format(R"({{"levels": [{}]}})", levels));
    EXPECT_ANY_THROW(JsonSectionsConfiguration{file}) << levels;
  }
  const auto plan = GameState::SectionsConfiguration().Value();
  EXPECT_THROW(plan->NumberOfLevelsFor(12), std::out_of_range);
  EXPECT_THROW(plan->GetProblemsForAction(0, 0, -1, statistics), std::out_of_range);
}

TEST_F(LevelPlanTest, FixedProblemsLeadAndOnlyOptionalOnesAreTurnedOrLeftOut) {
  std::set<std::string> seen;
  for (int run = 0; run < 40; ++run) {
    const auto list = Draw(R"({"inputType": "Input", "requiredProblems": ["6x7", "2 X 3 !", "4x5!"],
                               "problems": ["1x2!", "1x3", "1x4", "1x5"]})");
    // The mark "!" fixes a position, so 2x3 and 4x5 lead although 6x7 is listed first. An Input
    // list has 6 places; the 3 required problems leave room for 3 of the 4 optional ones.
    ASSERT_THAT(list, AllOf(ElementsAre("2x3", "4x5", _, _, _, _), Contains("6x7")));
    seen.insert(list.begin(), list.end());
  }
  // The 3 required problems appear only as written, the 4 optional ones in both orders: 3 + 8 = 11
  // texts.
  EXPECT_THAT(seen, SizeIs(3 + 4 * 2));
  // Seven required problems exceed the usual 6 places, so the list grows to 7 and the optional 9x9
  // gets none.
  EXPECT_THAT(Draw(R"({"requiredProblems": ["1x1", "1x2", "1x3", "1x4", "1x5", "1x6", "1x7"],
                       "problems": ["9x9"]})"),
              AllOf(SizeIs(7), Not(Contains("9x9"))));
}

TEST_F(LevelPlanTest, AReviewFavoursWeakFacts) {
  // Marks 7x2 to 7x12 in both orders and leaves 7x0 and 7x1 unstudied.
  for (int k = 2; k <= 12; ++k) {
    statistics.MarkHistoryItemAsAnswered(7, k);
    statistics.MarkHistoryItemAsAnswered(k, 7);
  }
  statistics.OnAnsweredIncorrectly(8, 7);
  // A mistake outside the reviewed table: 3x4 must stay out of the lists however weak it is.
  statistics.OnAnsweredIncorrectly(3, 4);
  std::multiset<std::string> seen;
  for (int run = 0; run < 100; ++run) {
    const auto list = Draw(R"({"inputType": "Choice", "repeatAll": [7], "withoutEasyMultipliers": 1})");
    // The set still has 8 entries, so a list never repeats a problem, and a count in seen is the
    // number of the 100 runs that drew it.
    ASSERT_THAT(std::set(list.begin(), list.end()), AllOf(SizeIs(8), Each(HasSubstr("7"))));
    seen.insert(list.begin(), list.end());
  }
  EXPECT_GT(seen.count("8x7"), 65U);
  EXPECT_LT(seen.count("7x10"), 20U);
  EXPECT_EQ(seen.count("7x1"), 0U);
}

TEST_F(LevelPlanTest, ElevenIsEasyOnlyWhileItsTrickWorks) {
  // Eleven times one digit just repeats it, as in 99, but 11x11 = 121 does not. 11x10 still counts
  // as easy.
  EXPECT_TRUE(statistics.HistoryOf(9, 11).HasEasyMultiplier());
  EXPECT_TRUE(statistics.HistoryOf(11, 10).HasEasyMultiplier());
  EXPECT_FALSE(statistics.HistoryOf(11, 11).HasEasyMultiplier());
}

TEST_F(LevelPlanTest, AReviewOfNothingStudiedAsksWhatTheModeHas) {
  GameState::Mode().SetValue(GameMode::x10);
  for (int run = 0; run < 20; ++run) {
    // With nothing studied the review still fills its 6 places, but in the x10 mode no factor may
    // be 11 or 12.
    ASSERT_THAT(Draw(R"({"repeatAll": [7]})"), AllOf(SizeIs(6), Each(Not(ContainsRegex("1[12]")))));
  }
}

TEST_F(LevelPlanTest, TheCustomModeAsksTheParentsFactorsOnTheLongPlan) {
  GameState::Mode().SetValue(GameMode::x10);
  // Holds the property and not its value, so that the checks below see the plan change with the
  // mode.
  const auto& plan = GameState::SectionsConfiguration();
  EXPECT_EQ(plan.Value()->NumberOfSections(), 10);
  GameState::Mode().SetValue(GameMode::Custom);
  EXPECT_EQ(plan.Value()->NumberOfSections(), 12);

  CustomModeState& settings = GameState::CustomModeSettings();
  settings.Operand1Values() = {3};
  settings.Operand2Values() = {4};
  const auto draw = [&] {
    return Texts(plan.Value()->GetProblemsForAction(0, 0, 0, statistics)->Problems());
  };
  EXPECT_THAT(draw(), AllOf(Contains("3x4"), Contains("4x3")));
  settings.SetSwipeOperands(false);
  // With one value per operand and swapping off, 3x4 is the one possible problem, and it is
  // repeated to fill the 8 places.
  EXPECT_THAT(draw(), AllOf(SizeIs(8), Each("3x4")));
}

TEST_F(LevelPlanTest, AMissedProblemComesBackOnceUnlessThatWouldDropARequiredOne) {
  UpdateStatisticsProblemSource source(statistics, {{2, 1, InputType::Choice},
                                                    {2, 2, InputType::Choice},
                                                    {2, 3, InputType::Choice},
                                                    {2, 4, InputType::Choice, ProblemSourceType::Required},
                                                    {2, 5, InputType::Choice}});
  // The missed 2x1 returns two places later, in place of 2x3. The missed 2x2 would land on 2x4,
  // which is required, so it does not return.
  for (const auto& problem : source.Problems()) source.OnProblemResolvedIncorrectly(problem);
  source.OnProblemResolvedCorrectly(source.Problems()[2]);

  EXPECT_THAT(Texts(source.Problems()), ElementsAre("2x1", "2x2", "2x1", "2x4", "2x5"));
  // The answer to the returned 2x1 is not recorded: its total stays at the first miss.
  EXPECT_EQ(statistics.HistoryOf(2, 1).TotalNumberOfAnswers(), 1);
  EXPECT_EQ(statistics.HistoryOf(2, 5).NumberOfErrors(), 1);
}

TEST_F(LevelPlanTest, ATipIsFoundByItsKey) {
  const auto tips = Asset::Create<ProblemTipsConfiguration>("Tips");
  // The second tip has a key but no text, which gives an empty string; a key that isn't in the
  // list throws instead.
  tips->tips = {{10, LocalizedString{"tip.ten"}}, {-1}};
  EXPECT_THAT(tips->GetTipValue(10), StartsWith("Times ten?"));
  EXPECT_EQ(tips->GetTipValue(-1), "");
  EXPECT_THROW(tips->GetTipValue(11), std::out_of_range);
}

}  // namespace
