#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Json.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// The factors that a parent chose for the custom mode. Callers change the lists in place and then save.
class CustomModeState final {
 public:
  static constexpr const char* SettingKeyName = "Settings.CustomMode";

  struct State {
    std::vector<int> operand1Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> operand2Values = operand1Values;
    bool swipeOperands = true;

    /// Throws for a list that is empty or holds a factor outside the tables.
    static State FromJson(const Json& json);
    Json ToJson() const;
  };

  explicit CustomModeState(State state) : state_(std::move(state)) {}
  static CustomModeState Load();

  std::vector<int>& Operand1Values() { return state_.operand1Values; }
  std::vector<int>& Operand2Values() { return state_.operand2Values; }
  bool SwipeOperands() const { return state_.swipeOperands; }
  void SetSwipeOperands(bool swipe) { state_.swipeOperands = swipe; }

  void SaveChanges() const;

 private:
  State state_;
};

}  // namespace Corvel::Multiplication
