/*
 * Builds the four numbers offered for a problem: GetOptionsGeneratorFor picks a generator by the
 * sign and by zero factors, and its Generate collects options in a set and shuffles them. In a
 * table generator, each rule sees the options chosen before it and returns a new one, which is how
 * the set reaches four. The zero generator may insert a duplicate, so it fills up in a loop.
 */
#include "Game/Problems/ChoiceOptionsGenerators.h"

#include "Engine/Core/Slots.h"
#include "Game/Problems/IntegerExtensions.h"
#include "Game/Problems/RandomExtensions.h"

namespace Corvel::Multiplication {
namespace {

using namespace IntegerExtensions;
using namespace RandomExtensions;

constexpr std::size_t NumberOfOptions = 4;

int RandomIntegerFrom1To5Inclusivly() {
  return Randomizer::Current().Range(1, 6);
}

bool CanJoin(int candidate, const std::set<int>& options) {
  return candidate >= 0 && !options.contains(candidate);
}

std::vector<int> Shuffled(const std::set<int>& options) {
  return Shuffle(std::vector(options.begin(), options.end()));
}

}  // namespace

std::vector<int> TableOptionsGenerator::Generate(const MultiplicationProblem& problem) const {
  Options options{GenerateOption1(problem)};
  options.insert(GenerateOption2(problem, options));
  options.insert(ThirdOption(problem, options));
  options.insert(GenerateOption4(problem, options));
  return Shuffled(options);
}

int TableOptionsGenerator::GenerateOption2(const MultiplicationProblem& problem,
                                           const Options& options) const {
  std::vector<int> candidates = Candidates(problem.Multiplier1(), problem.Multiplier2());
  while (true) {
    // A candidate leaves the table once tried, so a rejected one does not come up again. For 3 ÷ 3
    // the table is 2, 0, 3 and -1; a drawn -1 is refused and another is taken.
    const int candidate = TakeAndRemoveRandomItem(candidates);
    if (CanJoin(candidate, options)) return candidate;
  }
}

int TableOptionsGenerator::GenerateOption3(const MultiplicationProblem& problem, const Options& options) {
  while (true) {
    const int sign = RandomMinusFactor();
    const int candidate = problem.CorrectAnswer() - sign * RandomIntegerFrom1To5Inclusivly();
    if (CanJoin(candidate, options)) return candidate;
  }
}

int TableOptionsGenerator::GenerateOption4(const MultiplicationProblem& problem, const Options& options) {
  const int answer = problem.CorrectAnswer();
  // 42 gives 24, and 40 gives 4. 44 would only give itself, and a reverse may be taken already:
  // for 9 × 5 = 45, 54 is also the neighbour 9 × 6. Such answers get a random number instead.
  if (answer > 0 && IsTwoDigitsNumber(answer) && IsAllDigitsAreUnique(answer)) {
    if (const int reversed = SwapFirstWithLastDigits(answer); CanJoin(reversed, options)) return reversed;
  }
  return RangeWithExceptions(1, 101, options);
}

std::vector<int> ChoiceOptionsWithZeroMultiplierGenerator::Generate(
    const MultiplicationProblem& problem) const {
  // 0 × 7 starts with 0, 1 and 7. For 7 × 0 the third is random, since the second factor would
  // repeat the 0. 0 × 1 has just 0 and 1 before the loop, which then adds two.
  std::set<int> options{problem.CorrectAnswer(), 1};
  options.insert(problem.Multiplier2() != 0 ? problem.Multiplier2() : Randomizer::Default().Range(2, 25));
  while (options.size() < NumberOfOptions) options.insert(RangeWithExceptions(2, 25, options));
  return Shuffled(options);
}

const IChoiceOptionsGenerator& GetOptionsGeneratorFor(const MultiplicationProblem& problem) {
  const std::string& sign = problem.OperationSign();
  // The sign is tested before the factors, so that 0 + 5 still gets numbers around its sum.
  if (sign == PlusSign || sign == MinusSign) return Slot<ChoiceOptionsAdditionGenerator>();
  if (sign == DivisionSign) return Slot<ChoiceOptionDivisionGenerator>();
  if (problem.Multiplier1() != 0 && problem.Multiplier2() != 0) return Slot<ChoiceOptionsGenerator>();
  return Slot<ChoiceOptionsWithZeroMultiplierGenerator>();
}

}  // namespace Corvel::Multiplication
