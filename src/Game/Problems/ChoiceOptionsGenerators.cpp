#include "Game/Problems/ChoiceOptionsGenerators.h"

#include <set>

#include "Engine/Core/Slots.h"
#include "Game/Problems/IntegerExtensions.h"
#include "Game/Problems/RandomExtensions.h"

namespace Corvel::Multiplication {
namespace {

using namespace IntegerExtensions;
using namespace RandomExtensions;

/// The options chosen so far, starting with the right answer. Each rule adds one that is not among them.
class Options final {
 public:
  explicit Options(const MultiplicationProblem& problem)
      : answer_(problem.CorrectAnswer()), chosen_{answer_} {}

  bool TryAdd(int value) { return value >= 0 && chosen_.insert(value).second; }

  void AddOneOf(std::vector<int> candidates) {
    while (!TryAdd(TakeAndRemoveRandomItem(candidates))) continue;
  }

  void AddNearMiss() {
    while (true) {
      const int sign = RandomMinusFactor();
      if (TryAdd(answer_ - sign * Randomizer::Current().Range(1, 6))) return;
    }
  }

  void AddReversedDigits() {
    const bool reversible = answer_ > 0 && IsTwoDigitsNumber(answer_) && IsAllDigitsAreUnique(answer_);
    if (!reversible || !TryAdd(SwapFirstWithLastDigits(answer_))) FillFromRange(1, 101);
  }

  void FillFromRange(int from, int max) {
    while (chosen_.size() < NumberOfOptions) chosen_.insert(RangeWithExceptions(from, max, chosen_));
  }

  std::vector<int> Shuffled() const { return Shuffle(std::vector(chosen_.begin(), chosen_.end())); }

 private:
  static constexpr std::size_t NumberOfOptions = 4;

  int answer_;
  std::set<int> chosen_;
};

std::vector<int> WithTwoOf(const std::vector<int>& candidates, const MultiplicationProblem& problem) {
  Options options(problem);
  options.AddOneOf(candidates);
  options.AddOneOf(candidates);
  options.AddReversedDigits();
  return options.Shuffled();
}

}  // namespace

std::vector<int> ChoiceOptionsGenerator::Generate(const MultiplicationProblem& problem) const {
  const int a = problem.Multiplier1();
  const int b = problem.Multiplier2();
  Options options(problem);
  options.AddOneOf({(a + 1) * b, (a - 1) * b, a * (b - 1), a * (b + 1)});
  options.AddNearMiss();
  options.AddReversedDigits();
  return options.Shuffled();
}

std::vector<int> ChoiceOptionsWithZeroMultiplierGenerator::Generate(
    const MultiplicationProblem& problem) const {
  Options options(problem);
  options.TryAdd(1);
  options.TryAdd(problem.Multiplier2() != 0 ? problem.Multiplier2() : Randomizer::Default().Range(2, 25));
  options.FillFromRange(2, 25);
  return options.Shuffled();
}

std::vector<int> ChoiceOptionsAdditionGenerator::Generate(const MultiplicationProblem& problem) const {
  const int sum = problem.Multiplier1() + problem.Multiplier2();
  return WithTwoOf({sum + 10, sum - 10, sum + 20, sum - 20, sum + 15, sum - 15, sum + 1, sum - 1}, problem);
}

std::vector<int> ChoiceOptionDivisionGenerator::Generate(const MultiplicationProblem& problem) const {
  const int quotient = problem.CorrectAnswer();
  return WithTwoOf({quotient + 1, quotient - 1, quotient + 2, quotient - 2}, problem);
}

const IChoiceOptionsGenerator& GetOptionsGeneratorFor(const MultiplicationProblem& problem) {
  const std::string& sign = problem.OperationSign();
  if (sign == PlusSign || sign == MinusSign) return Slot<ChoiceOptionsAdditionGenerator>();
  if (sign == DivisionSign) return Slot<ChoiceOptionDivisionGenerator>();
  if (problem.Multiplier1() != 0 && problem.Multiplier2() != 0) return Slot<ChoiceOptionsGenerator>();
  return Slot<ChoiceOptionsWithZeroMultiplierGenerator>();
}

}  // namespace Corvel::Multiplication
