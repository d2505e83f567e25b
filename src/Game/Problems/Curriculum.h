#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Player/GameMode.h"
#include "Game/Problems/Fact.h"
#include "Game/Problems/LevelDescriptor.h"

namespace Corvel::Multiplication {

struct CurriculumLevel {
  LevelDescriptor id;
  int numberOfActions = 0;
  /// At most four, and none in a level that only practises.
  std::vector<Fact> newFacts;
  /// The table whose trick the level opens with: 0, 1, 10 or 11.
  std::optional<int> trick;
  std::vector<int> completedTables;
  /// The last level of all, which has no actions.
  bool isFinale = false;
};

struct CurriculumSection {
  std::string place;
  std::vector<int> tables;
  std::vector<CurriculumLevel> levels;
};

/// What the levels of a mode teach, for building their scenes. The level files are written from the same
/// `curriculum.json`. The custom mode has the levels of `x12`, although it asks other problems.
struct Curriculum {
  std::vector<CurriculumSection> sections;

  static const Curriculum& For(GameMode mode);

  /// Throws for a level that the mode does not have.
  const CurriculumLevel& Level(LevelDescriptor id) const;
};

}  // namespace Corvel::Multiplication
