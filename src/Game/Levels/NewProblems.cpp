/*
 * Fills one of two layouts with the facts to remember and shows it, once, at start. Both layouts
 * are hidden first, so an inactive component or an empty list leaves neither visible. One fact
 * goes to the column layout, several go to the rows, and both paths share the filling of items and
 * the mirroring for east-Arabic numbers.
 */
#include "Game/Levels/NewProblems.h"

#include "Engine/Text/Text.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Player/GameState.h"
#include "Game/Timeline/TransformTweenTracks.h"

namespace Corvel::Multiplication {
namespace {

bool IsSquare(Fact fact) {
  return fact.multiplier1 == fact.multiplier2;
}

void SetText(const SceneObject& item, Fact fact) {
  const auto part = [&](const char* path) { return item.Find(path)->Get<Text>(); };
  part("TextLayout/Numbers/Number1Part")->text = std::to_string(fact.multiplier1);
  part("TextLayout/Numbers/SignPart")->text = "×";
  part("TextLayout/Numbers/Number2Part")->text = std::to_string(fact.multiplier2);
  part("TextLayout/EqualsPart")->text = "=";
  part("TextLayout/AnswerPart")->text = std::to_string(fact.Product());
}

void FillItems(const SceneObject& group, Fact fact) {
  const auto items = group.GetAllBelow<NewProblemItem>();
  for (const auto& item : items) {
    // For 3 × 4 every item is filled, with the factors in the same order. For 3 × 3 only the first
    // item stays active and the others are switched off.
    const bool isFilled = item == items.front() || !IsSquare(fact);
    item->Owner().SetActive(isFilled);
    if (isFilled) SetText(item->Owner(), fact);
  }
}

/// Mirrors the layout, and each text back again. The timelines belong to the scene, so none of it lasts.
void ApplyArabicNumbersTransformation(SceneObject& problemLayout) {
  // The scales are assigned, not multiplied, so a second call would not turn the layout back. A
  // text's own -1 cancels that of the layout, which reverses the order of the parts but keeps the
  // digits readable.
  problemLayout.scale.x = -1;
  for (const auto& text : problemLayout.GetAllBelow<Text>()) text->Owner().scale.x = -1;
  for (const auto& timeline : problemLayout.GetAllBelow<TimelinePlayer>()) {
    for (RotationTransformTweenTrack& track : timeline->Tracks<RotationTransformTweenTrack>()) {
      for (auto& clip : track.Clips()) clip.settings.isInRevertedXAxis = true;
    }
  }
}

void Show(SceneObject& layout) {
  // Mirroring comes before activation, so the layout is never active in its unmirrored form.
  if (GameState::UsesEastArabicNumbers()) ApplyArabicNumbersTransformation(layout);
  layout.SetActive(true);
}

}  // namespace

void NewProblems::Start() {
  if (!newProblemsLayout || !newOneProblemLayout) return;
  newProblemsLayout->SetActive(false);
  newOneProblemLayout->SetActive(false);
  if (!isActive || problems.empty()) return;

  rememberNewFactsTitle->Set();
  if (problems.size() == 1) {
    HandleOneProblem();
  } else {
    HandleMultipleProblems();
  }
}

void NewProblems::HandleOneProblem() const {
  // The plural title is already set, and stays for a fact like 3 × 4, which can be turned round. A
  // lone square such as 7 × 7 sets the singular title after it.
  if (IsSquare(problems.front())) rememberNewFactTitle->Set();
  FillItems(newOneProblemLayout->GetBelow<NewProblemColumn>()->Owner(), problems.front());
  Show(newOneProblemLayout);
}

void NewProblems::HandleMultipleProblems() const {
  const auto rows = newProblemsLayout->GetAllBelow<NewProblemRow>();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // With three facts and five rows, rows 0 to 2 are filled and rows 3 and 4 are switched off.
    rows[i]->Owner().SetActive(i < problems.size());
    if (i < problems.size()) FillItems(rows[i]->Owner(), problems[i]);
  }
  Show(newProblemsLayout);
}

}  // namespace Corvel::Multiplication
