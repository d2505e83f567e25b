#pragma once

#include <memory>

#include "Game/Problems/ProblemSource.h"

namespace Corvel::Multiplication {

/// The level plan of a mode. Indices count from 0, and one that the plan does not have throws.
class ISectionConfiguration {
 public:
  virtual ~ISectionConfiguration() = default;

  /// Draws a new list. The source records its answers in `statistics`, which must outlive it.
  virtual std::unique_ptr<ProblemSource> GetProblemsForAction(int sectionIndex, int levelIndex,
                                                              int actionIndex,
                                                              PlayerStatistics& statistics) const = 0;
  virtual int NumberOfSections() const = 0;
  virtual int NumberOfLevelsFor(int sectionIndex) const = 0;
  virtual int NumberOfActionsFor(int sectionIndex, int levelIndex) const = 0;
};

}  // namespace Corvel::Multiplication
