/*
 * Checks the arithmetic behind the problems without any user interface: the answer for a sign,
 * integer powers, and the options offered beside the answer. General properties of the options are
 * tested over a grid of operands, while exact options need a fixed randomizer that is installed
 * for a limited scope.
 */
#include <set>

#include "Game/Problems/ChoiceOptionsGenerators.h"
#include "Game/Problems/IntegerExtensions.h"
#include "Game/Problems/Randomizer.h"
#include "Support/EngineTest.h"

using namespace Corvel::Multiplication;
using namespace testing;

namespace {

using ProblemTest = EngineTest;

MultiplicationProblem Problem(int a, std::string_view sign, int b) {
  return {a, b, InputType::Choice, ProblemSourceType::Generic, sign};
}

std::vector<int> OptionsFor(const MultiplicationProblem& problem) {
  return GetOptionsGeneratorFor(problem).Generate(problem);
}

TEST_F(ProblemTest, AnswersEverySignAndRefusesTheImpossible) {
  EXPECT_EQ(Problem(3, "×", 4).CorrectAnswer(), 12);
  EXPECT_EQ(Problem(3, "+", 4).CorrectAnswer(), 7);
  EXPECT_EQ(Problem(2, "-", 5).CorrectAnswer(), -3);
  EXPECT_EQ(Problem(7, ":", 2).CorrectAnswer(), 3);
  EXPECT_THROW(Problem(7, ":", 0).CorrectAnswer(), std::domain_error);
  // The letter x is not the sign ×, so it counts as unknown and throws instead of multiplying.
  EXPECT_THROW(Problem(7, "x", 2).CorrectAnswer(), std::logic_error);
  EXPECT_EQ(Problem(3, "×", 4).ToString(), "[Generic Choice]: 3 × 4");
}

TEST_F(ProblemTest, PowersWrapRoundAtThirtyTwoBits) {
  using IntegerExtensions::IntPower;
  EXPECT_EQ(IntPower(0, 0), 1);
  EXPECT_EQ(IntPower(-3, 13), -1'594'323);
  // 10,000,000,000 minus twice 4,294,967,296 leaves 1,410,065,408.
  EXPECT_EQ(IntPower(10, 10), 1'410'065'408);
}

TEST_F(ProblemTest, OptionsAreFourDifferentNumbersWithTheAnswerInAnyPlace) {
  std::set<long> places;
  for (const std::string_view sign : {TimesSign, PlusSign, MinusSign, DivisionSign}) {
    for (int a = 0; a <= 12; ++a) {
      // Division starts at 1 because a zero divisor throws before there is an answer to offer.
      for (int b = sign == DivisionSign ? 1 : 0; b <= 12; ++b) {
        const int answer = Problem(a, sign, b).CorrectAnswer();
        const auto options = OptionsFor(Problem(a, sign, b));
        // A negative option is allowed only when it is the answer itself, as in 2 - 5 = -3.
        ASSERT_THAT(options, AllOf(SizeIs(4), Contains(answer), Each(AnyOf(Ge(0), answer))));
        ASSERT_THAT(std::set(options.begin(), options.end()), SizeIs(4));
        // Records the index of the answer, so four different entries prove that it turned up in
        // each position.
        places.insert(std::ranges::find(options, answer) - options.begin());
      }
    }
  }
  EXPECT_THAT(places, SizeIs(4));
}

TEST_F(ProblemTest, WrongOptionsAreLikelyMistakes) {
  struct Lowest final : IRandomizer {
    int Range(int min, int) override { return min; }
  } lowest;
  {
    // The context must end with this block, since the last check expects the default randomizer to
    // be current again.
    const auto context = RandomizerContext::CreateFor(lowest);
    // With the lowest draws, 16 is 4 × 4, 13 is one too many and 21 is 12 with its digits swapped.
    EXPECT_THAT(OptionsFor(Problem(3, "×", 4)), UnorderedElementsAre(12, 16, 13, 21));
    EXPECT_THAT(OptionsFor(Problem(5, "×", 2)), UnorderedElementsAre(10, 12, 11, 1));
    EXPECT_THAT(OptionsFor(Problem(0, "×", 7)), UnorderedElementsAre(0, 1, 7, 2));
    EXPECT_THAT(OptionsFor(Problem(4, "+", 3)), UnorderedElementsAre(7, 17, 27, 1));
    EXPECT_THAT(OptionsFor(Problem(12, ":", 4)), UnorderedElementsAre(3, 4, 2, 1));
  }
  EXPECT_EQ(&Randomizer::Current(), &Randomizer::Default());
}

}  // namespace
