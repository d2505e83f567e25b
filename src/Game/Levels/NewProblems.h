#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Infrastructure/States/State.h"
#include "Game/Problems/Fact.h"

namespace Corvel::Multiplication {

// These tag the parts of the layouts. An item has the texts "Number1Part", "SignPart" and "Number2Part" in
// "TextLayout/Numbers", and "EqualsPart" and "AnswerPart" in "TextLayout".
class NewProblemRow final : public Component {};
class NewProblemColumn final : public Component {};
class NewProblemItem final : public Component {};

/// Shows the facts that a level introduces. Each goes into every item of its row or column, so that a later
/// item can turn it round; a square has no other way round, and takes only the first.
class NewProblems final : public Component {
 public:
  bool isActive = true;
  Ref<State> rememberNewFactsTitle;
  Ref<State> rememberNewFactTitle;
  std::vector<Fact> problems;
  /// A row for each fact. Facts beyond the last row are not shown.
  Ref<SceneObject> newProblemsLayout;
  /// One column.
  Ref<SceneObject> newOneProblemLayout;

 private:
  void Start() override;
  void HandleOneProblem() const;
  void HandleMultipleProblems() const;
};

}  // namespace Corvel::Multiplication
