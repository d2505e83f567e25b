/*
 * Converts the custom mode's factors to and from a stored JSON record. Both lists are checked on
 * loading but not on saving, so callers that edit them in place must keep them filled and within
 * the tables.
 */
#include "Game/Player/CustomModeState.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game/Player/StoredRecord.h"
#include "Game/Problems/Fact.h"

namespace Corvel::Multiplication {
namespace {

constexpr StoredRecord Record{CustomModeState::SettingKeyName, StoredRecord::Form::Plain};

std::vector<int> Factors(const Json& list) {
  std::vector<int> factors;
  // get_ref throws for anything but an array, whereas a loop over the Json value itself would take
  // a lone number for a list of one.
  for (const Json& value : list.get_ref<const Json::array_t&>()) factors.push_back(WholeNumber(value));
  if (factors.empty() || !std::ranges::all_of(factors, IsFactor)) {
    throw std::invalid_argument("The custom mode needs factors from 0 to 12");
  }
  return factors;
}

}  // namespace

CustomModeState::State CustomModeState::State::FromJson(const Json& json) {
  // Both lists are required, as at() throws without them, while a missing "SwipeOperands" counts
  // as true.
  return {Factors(json.at("Operand1Values")), Factors(json.at("Operand2Values")),
          json.value("SwipeOperands", true)};
}

Json CustomModeState::State::ToJson() const {
  return {{"Operand1Values", operand1Values},
          {"Operand2Values", operand2Values},
          {"SwipeOperands", swipeOperands}};
}

CustomModeState CustomModeState::Load() {
  return CustomModeState(Record.Load<State>());
}

void CustomModeState::SaveChanges() const {
  Record.Save(state_.ToJson());
}

}  // namespace Corvel::Multiplication
