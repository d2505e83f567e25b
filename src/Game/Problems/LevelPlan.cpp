/*
 * Reads a whole level file into two maps on construction, one from level id to actions and one
 * from section id to its number of levels, and answers every later query from them. Callers count
 * sections and levels from 0 while the maps are keyed by ids that count from 1, so each lookup
 * adds 1.
 */
#include "Game/Problems/LevelPlan.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Corvel::Multiplication {

template <class Action>
LevelPlan<Action>::LevelPlan(const Json& file) {
  for (const Json& level : file.at("levels")) {
    const auto id = LevelDescriptor::Parse(level.at("id").get<std::string>());
    // Must come before operator[] below, which would hand back the first level's list and merge
    // the two.
    if (levelsMap_.contains(id)) throw std::invalid_argument("Two levels have the id " + id.ToString());
    // Creates the entry even for a level without actions, which then exists with an empty list.
    std::vector<Action>& actions = levelsMap_[id];
    for (const Json& action : level.value("actions", Json::array())) {
      actions.push_back(Action::FromJson(action));
    }
    ++numberOfLevelsInSectionMap_[id.sectionId];
  }
}

template <class Action>
std::unique_ptr<ProblemSource> LevelPlan<Action>::GetProblemsForAction(int sectionIndex, int levelIndex,
                                                                       int actionIndex,
                                                                       PlayerStatistics& statistics) const {
  const Action& action = ActionsOf(sectionIndex, levelIndex).at(actionIndex);
  return std::make_unique<UpdateStatisticsProblemSource>(statistics, action.GetProblems(statistics));
}

template <class Action>
int LevelPlan<Action>::NumberOfSections() const {
  // Counts the sections present, so their ids must run from 1 without gaps for each index below
  // this number to be found.
  return static_cast<int>(numberOfLevelsInSectionMap_.size());
}

template <class Action>
int LevelPlan<Action>::NumberOfLevelsFor(int sectionIndex) const {
  return numberOfLevelsInSectionMap_.at(sectionIndex + 1);
}

template <class Action>
int LevelPlan<Action>::NumberOfActionsFor(int sectionIndex, int levelIndex) const {
  return static_cast<int>(ActionsOf(sectionIndex, levelIndex).size());
}

template <class Action>
const std::vector<Action>& LevelPlan<Action>::ActionsOf(int sectionIndex, int levelIndex) const {
  const LevelDescriptor id{sectionIndex + 1, levelIndex + 1};
  const auto level = levelsMap_.find(id);
  if (level == levelsMap_.end()) throw std::out_of_range("The plan has no level " + id.ToString());
  return level->second;
}

// The members are defined here and not in the header, so a plan type used elsewhere must be
// instantiated here to link.
template class LevelPlan<ActionConfiguration>;
template class LevelPlan<CustomModeActionConfiguration>;

}  // namespace Corvel::Multiplication
