/*
 * Checks the teaching curriculum against the level plan that is played from it, for the 10 and the
 * 12 table modes. The fixture selects the mode first, then the tests walk sections, levels and
 * actions in teaching order, carrying along sets of what has been asked, introduced or learnt so
 * far. The structural tests look at the configured problems; the last one draws real problem lists
 * and lets a simulated Pupil answer them, so that each list depends on the answers before it.
 */
#include <algorithm>
#include <set>

#include "Engine/Core/Device.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Services/Random.h"
#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/Curriculum.h"
#include "Game/Problems/LevelPlan.h"
#include "Support/EngineTest.h"

using namespace Corvel::Multiplication;

namespace {

// Puts the smaller factor first, so 7x3 and 3x7 become the same set entry 3x7. Pupil::Play relies
// on multiplier2 being the larger one when it checks the range.
Fact EitherWay(int a, int b) {
  return {std::min(a, b), std::max(a, b)};
}

Fact EitherWay(const Fact& fact) {
  return EitherWay(fact.multiplier1, fact.multiplier2);
}

class CurriculumTest : public EngineTest, public testing::WithParamInterface<GameMode> {
 protected:
  // The mode has to be set before a test reads the plan, because the sections configuration is
  // taken from GameState.
  CurriculumTest() { GameState::Mode().SetValue(GetParam()); }

  const JsonSectionsConfiguration& Plan() const {
    return dynamic_cast<const JsonSectionsConfiguration&>(*GameState::SectionsConfiguration().Value());
  }

  const std::vector<ActionConfiguration>& ActionsOf(const CurriculumLevel& level) const {
    // Level ids count from 1, the plan's indices from 0: level 2.3 is found at (1, 2).
    return Plan().ActionsOf(level.id.sectionId - 1, level.id.levelId - 1);
  }

  /// The facts that the level's actions of one input type are sure to ask.
  std::set<Fact> Required(const CurriculumLevel& level, InputType inputType) const {
    // Facts keep the order in which they are written here, so 3x7 and 7x3 are two entries; callers
    // that don't care about the order go through EitherWay.
    std::set<Fact> facts;
    for (const ActionConfiguration& action : ActionsOf(level)) {
      for (const PredefinedProblem& problem : action.predefinedProblems) {
        if (problem.required && action.inputType == inputType) facts.insert(problem);
      }
    }
    return facts;
  }

  const std::vector<CurriculumSection>& sections = Curriculum::For(GetParam()).sections;
  const int largestFactor = LargestFactorOf(GetParam());
};

TEST_P(CurriculumTest, TablesAndPlacesComeInTeachingOrder) {
  const std::vector<std::pair<std::string, std::vector<int>>> order = {
      {"meadow", {0, 1}}, {"beach", {2}}, {"forest", {10}}, {"desert", {5}},
      {"caves", {3}},     {"snow", {4}},  {"swamp", {9}},   {"jungle", {6}},
      {"volcano", {7}},   {"candy", {8}}, {"clouds", {11}}, {"moon", {12}}};
  // The first section teaches two tables, 0 and 1, so the tables 0 to 12 fill 12 sections and 0 to
  // 10 fill 10. The assertion stops the test before the loop could index past the 12 entries of
  // the list.
  ASSERT_EQ(std::ssize(sections), largestFactor);
  // A multiset, so a trick taught in two levels would show up as a duplicate.
  std::multiset<int> tricks;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(std::pair(sections[i].place, sections[i].tables), order[i]);
    for (const CurriculumLevel& level : sections[i].levels) {
      if (level.trick) tricks.insert(*level.trick);
    }
  }
  EXPECT_EQ(tricks, (largestFactor == 10 ? std::multiset{0, 1, 10} : std::multiset{0, 1, 10, 11}));
}

TEST_P(CurriculumTest, PlanHasTheLevelsAndActionsThatTheScenesAreBuiltFor) {
  ASSERT_EQ(Plan().NumberOfSections(), std::ssize(sections));
  for (int i = 0; i < std::ssize(sections); ++i) {
    // The last section has one level more, the finale, which has no actions: 11 * 6 + 7 = 73
    // levels in the longer mode.
    EXPECT_EQ(Plan().NumberOfLevelsFor(i), &sections[i] == &sections.back() ? 7 : 6);
    EXPECT_EQ(Plan().NumberOfLevelsFor(i), std::ssize(sections[i].levels));
    for (const CurriculumLevel& level : sections[i].levels) {
      // Comparing addresses proves that the lookup by id finds this very level, so two levels
      // can't share an id unnoticed.
      EXPECT_EQ(&Curriculum::For(GetParam()).Level(level.id), &level);
      EXPECT_EQ(level.isFinale, &level == &sections.back().levels.back());
      EXPECT_EQ(std::ssize(ActionsOf(level)), level.numberOfActions);
      EXPECT_THAT(level.numberOfActions,
                  testing::AnyOfArray(level.isFinale ? std::vector{0} : std::vector{2, 3}));
    }
  }
}

TEST_P(CurriculumTest, EachSectionAsksItsWholeTableBeforeCompletingItAndReviewsWhatIsLearnt) {
  std::set<int> learnt;
  for (const CurriculumSection& section : sections) {
    // Starts empty for each section, so a section can't complete a table on the strength of facts
    // that only earlier sections asked.
    std::set<Fact> asked;
    int reviews = 0;
    for (const CurriculumLevel& level : section.levels) {
      SCOPED_TRACE(level.id.ToString());
      asked.merge(Required(level, InputType::Choice));
      asked.merge(Required(level, InputType::Input));
      for (const ActionConfiguration& action : ActionsOf(level)) {
        if (action.Type() != ActionType::RepeatAll) continue;
        ++reviews;
        // The match is exact and in ascending order, as the set is sorted. It runs before this
        // level's completed tables are added, so a review covers the tables finished in earlier
        // levels and not the one being finished now.
        EXPECT_THAT(action.repeatAllMultipliers, testing::ElementsAreArray(learnt));
      }
      for (const int table : level.completedTables) {
        learnt.insert(table);
        for (int k = 0; k <= largestFactor; ++k) {
          // One order is enough: for table 3 and k = 7, either 3x7 or 7x3 will do.
          EXPECT_TRUE(asked.contains({table, k}) || asked.contains({k, table})) << table << "x" << k;
        }
      }
    }
    EXPECT_THAT(learnt, testing::IsSupersetOf(section.tables));
    // The first section is the one that may go without a review, as nothing has been learnt before
    // it.
    EXPECT_TRUE(reviews > 0 || &section == &sections.front());
  }
}

TEST_P(CurriculumTest, AFewNewFactsAreShownThenChosenThenTyped) {
  std::set<Fact> introduced;
  for (const CurriculumSection& section : sections) {
    for (const CurriculumLevel& level : section.levels) {
      SCOPED_TRACE(level.id.ToString());
      EXPECT_LE(level.newFacts.size(), 4U);
      for (const Fact& fact : level.newFacts) {
        // A new fact must be required both as a choice and as typed input within the level that
        // introduces it, with its factors in the same order.
        EXPECT_TRUE(Required(level, InputType::Choice).contains(fact));
        EXPECT_TRUE(Required(level, InputType::Input).contains(fact));
        introduced.insert(EitherWay(fact));
      }
      for (const Fact& fact : Required(level, InputType::Choice)) {
        // A trick introduces its facts without listing them as new, but only those with the
        // trick's number as the first factor. A level without a trick has an empty optional, which
        // equals no number.
        if (level.trick == fact.multiplier1) introduced.insert(EitherWay(fact));
        EXPECT_TRUE(introduced.contains(EitherWay(fact))) << fact.multiplier1 << "x" << fact.multiplier2;
      }
    }
  }
}

TEST_P(CurriculumTest, RequiredProblemsLeaveRoomForAMissedOneToReturn) {
  for (const CurriculumSection& section : sections) {
    for (const CurriculumLevel& level : section.levels) {
      for (const ActionConfiguration& action : ActionsOf(level)) {
        const auto required = std::ranges::count_if(action.predefinedProblems, &PredefinedProblem::required);
        const auto opening =
            std::ranges::count_if(action.predefinedProblems, &PredefinedProblem::fixedPosition);
        // At most two required problems open the list at fixed positions: with 4 required there
        // are 2, with 1 there is 1.
        EXPECT_EQ(opening, std::min(required, 2L)) << level.id.ToString();
        if (level.trick) continue;
        // Required problems can't be replaced by a returning one, so their number is capped at the
        // count of new facts, or 2 if that is smaller. Trick levels are exempt.
        EXPECT_LE(required, std::max(std::ssize(level.newFacts), 2L)) << level.id.ToString();
      }
    }
  }
}

/// A child who gets one answer in four wrong. It keeps its own table, since saving each answer is slow.
struct Pupil {
  StatisticsData history;
  // Facts that a Choice action has required so far, smaller factor first.
  std::set<Fact> chosen;

  /// Returns how many of the problems were met in an earlier action.
  int Play(const ActionConfiguration& action, int largestFactor) {
    const auto problems = action.GetProblems(PlayerStatistics(history));
    EXPECT_EQ(std::ssize(problems), NumberOfProblemsToGenerate(action.inputType));
    // Must be taken before the loop below adds this action's own facts, or they would count as
    // familiar. The additions in turn must come before the problems are checked, because a fact
    // may be drawn in the very action that introduces it.
    const std::set<Fact> metBefore = chosen;
    for (const PredefinedProblem& problem : action.predefinedProblems) {
      if (problem.required && action.inputType == InputType::Choice) chosen.insert(EitherWay(problem));
    }
    int familiar = 0;
    for (const MultiplicationProblem& problem : problems) {
      const Fact fact = EitherWay(problem.Multiplier1(), problem.Multiplier2());
      EXPECT_TRUE(chosen.contains(fact) && fact.multiplier2 <= largestFactor) << problem.ToString();
      familiar += metBefore.contains(fact) ? 1 : 0;
      AnswerHistoryItem& item = history.GetItemFor(problem.Multiplier1(), problem.Multiplier2());
      Service<Random>().Range(0, 4) == 0 ? item.OnAnsweredIncorrectly() : item.OnAnsweredCorrectly();
    }
    return familiar;
  }

  void Complete(int table, int largestFactor) {
    // The history keeps 3x7 and 7x3 as separate items, so both orders are marked.
    for (int k = 0; k <= largestFactor; ++k) {
      history.GetItemFor(table, k).MarkAsAnswered();
      history.GetItemFor(k, table).MarkAsAnswered();
    }
  }
};

TEST_P(CurriculumTest, DrawnListsAreFullMixedAndNeverAheadOfTheTeaching) {
  for (int seed = 0; seed < 25 && !HasFailure(); ++seed) {
    // A fixed seed per run makes the drawn lists and the pupil's mistakes repeatable.
    Slot<Device>().Make<Random>(seed);
    Pupil pupil;
    for (const CurriculumSection& section : sections) {
      for (const CurriculumLevel& level : section.levels) {
        SCOPED_TRACE(level.id.ToString());
        for (const ActionConfiguration& action : ActionsOf(level)) {
          // Read before Play, which fills the set. As long as nothing has been chosen yet, a list
          // without a familiar fact is acceptable.
          const bool knowsNothing = pupil.chosen.empty();
          EXPECT_TRUE(pupil.Play(action, largestFactor) > 0 || knowsNothing);
        }
        for (const int table : level.completedTables) pupil.Complete(table, largestFactor);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, CurriculumTest, testing::Values(GameMode::x10, GameMode::x12),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
