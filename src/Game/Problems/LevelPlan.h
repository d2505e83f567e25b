#pragma once

#include <map>
#include <vector>

#include "Game/Problems/ActionConfiguration.h"
#include "Game/Problems/ISectionConfiguration.h"
#include "Game/Problems/LevelDescriptor.h"

namespace Corvel::Multiplication {

/// A level file, with each of its actions read as an `Action`.
template <class Action>
class LevelPlan final : public ISectionConfiguration {
 public:
  /// Throws for any fault in the file, so that none waits for a child to reach it.
  explicit LevelPlan(const Json& file);

  std::unique_ptr<ProblemSource> GetProblemsForAction(int sectionIndex, int levelIndex, int actionIndex,
                                                      PlayerStatistics& statistics) const override;
  int NumberOfSections() const override;
  int NumberOfLevelsFor(int sectionIndex) const override;
  int NumberOfActionsFor(int sectionIndex, int levelIndex) const override;

  const std::vector<Action>& ActionsOf(int sectionIndex, int levelIndex) const;

 private:
  std::map<LevelDescriptor, std::vector<Action>> levelsMap_;
  std::map<int, int> numberOfLevelsInSectionMap_;
};

using JsonSectionsConfiguration = LevelPlan<ActionConfiguration>;
using CustomModeSectionConfiguration = LevelPlan<CustomModeActionConfiguration>;

}  // namespace Corvel::Multiplication
