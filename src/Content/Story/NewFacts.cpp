/*
 * Shows newly introduced facts on a board, each as a pair of sums whose factors trade places. A
 * stage is made first and the board attached to it, which also appends the stage that puts the
 * board away. Two layouts are then built, a list with a row for each fact and a large one for a
 * single fact, and both are handed over hidden together with their titles, so the choice between
 * them is not made here.
 */
#include "Content/Story/NewFacts.h"

#include "Content/Levels/Stages.h"
#include "Content/Story/Board.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Ui/Layout.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Levels/NewProblems.h"
#include "Game/Levels/TimelineStages.h"
#include "Game/Timeline/TransformTweenTracks.h"

namespace Content {
namespace {

constexpr Vec2 ItemSize{396, 96};
constexpr float TurnSeconds = 1.1F;

void Part(SceneObject& parent, std::string name, float x, float width, Color color = Palette::Ink) {
  At(Label(parent, std::move(name), {width, 84}, 56, color), {x, 0});
}

// `BothWays` finds the factors by the path "TextLayout/Numbers", so these two names must not
// change on one side only.
Ref<SceneObject> Item(SceneObject& parent, Color tint) {
  auto item = Sized(parent.AddChild("Item"), ItemSize);
  item->Add<NewProblemItem>();
  // Only a tint, so that the factors of the item above can be seen turning through it.
  Slab(item, "rounded", ItemSize, tint.WithAlpha(0.2F));
  auto line = item->AddChild("TextLayout");
  At(Slab(line, "rounded", {124, 84}, Palette::Yellow), {130, 0});
  auto numbers = At(line->AddChild("Numbers"), {-88, 0});
  // The factors lie at -63 and 63 around the middle of `numbers`, with the sign at 0. Half a turn
  // therefore brings one to the place of the other and leaves the sign where it is. The equals
  // sign and the answer hang on `line` instead and do not turn.
  Part(numbers, "Number1Part", -63, 80, FactorColor::Table);
  Part(numbers, "SignPart", 0, 46);
  Part(numbers, "Number2Part", 63, 80, FactorColor::Other);
  Part(line, "EqualsPart", 39, 46);
  Part(line, "AnswerPart", 130, 116);
  return item;
}

/// An item, and a copy of it in which the factors change places. The pairs take turns, counted by `order`.
void BothWays(SceneObject& group, int order) {
  // Row 0 pops in at 0.4 and turns at 1.5, row 2 at 0.76 and 3.1. Turns begin 0.8 apart but last
  // 1.1, so a new one starts while the one before is still ending.
  const float shown = 0.4F + 0.18F * static_cast<float>(order);
  const float turns = 1.5F + 0.8F * static_cast<float>(order);
  auto first = Item(group, Color::Hex(0x1fb4ff));
  auto second = Item(group, Palette::Green);
  for (const auto& item : {first, second}) PopIn(Entrance(item), item, shown);
  Sound(Entrance(first), Speaker(first, Bus::Actions), "pop", shown);

  auto turn = Entrance(second);
  // Only the second item turns, so the first keeps showing the original order for comparison.
  // Without the hold the factors would not stay exchanged after the clip.
  turn->Add<RotationTransformTweenTrack>(second->Find("TextLayout/Numbers"))
      .Clip(turns, TurnSeconds, {.to = 180, .tween = TweenType::Harmonic})
      .Hold();
  Sound(turn, Speaker(second, Bus::Actions), "whoosh", turns + 0.2F);
}

Ref<SceneObject> ListLayout(SceneObject& parent, int rows) {
  // From four rows on the gap shrinks to keep the list on the card: three rows need 3 * 96 + 2 *
  // 40 = 368, five need 5 * 96 + 4 * 10 = 520.
  auto layout = Column(parent, rows < 4 ? 40 : 10);
  for (int order = 0; order < rows; ++order) {
    auto row = Row(layout, 14);
    // Sums follow the numbers format, for which the whole layout is mirrored, and not the language.
    row->Get<LinearLayout>()->followsWritingDirection = false;
    row->Add<NewProblemRow>();
    BothWays(row, order);
  }
  return layout;
}

Ref<SceneObject> OneFactLayout(SceneObject& parent) {
  auto layout = parent.AddChild("OneFact");
  Spin(Sized(Art(layout, "ui/rays", Palette::Yellow.WithAlpha(0.4F)), {520, 520}));
  // Enlarged by 1.9 the items are about 752 wide, which still fits the board's 850.
  auto column = Scaled(Column(layout, 16), 1.9F);
  column->Add<NewProblemColumn>();
  BothWays(column, 0);
  return layout;
}

void Titles(SceneObject& card, NewProblems& display) {
  auto titles = Pin(card.AddChild("Titles"), Edge::Top, {0, 72});
  const auto title = [&](LocalizedString words) {
    return Caption(titles, std::move(words), {620, 68}, 46)->Owner().Add<State>();
  };
  display.rememberNewFactsTitle = title({"facts.rememberMany"});
  display.rememberNewFactTitle = title({"facts.rememberOne"});
  // Both titles occupy the same place as states of one machine, which starts with the one for
  // several facts.
  titles->Add<StateMachine>()->initialState = display.rememberNewFactsTitle;
  for (const float side : {-1.F, 1.F}) {
    Sway(At(Scaled(Art(titles, "ui/star-big"), 0.6F), {side * 346, 0}), side * 12, 1.8F);
  }
}

}  // namespace

void NewFactsStages(SceneObject& sequence, const std::vector<Fact>& facts) {
  auto stage = Stage<CinematicStage>(sequence, "NewFacts");
  // The stage has to be appended before this call, because the board adds its own closing stage
  // behind it.
  const Board board = BoardFor(sequence, stage);
  stage->timelines = {board.showTimeline};
  stage->proceedButton = board.proceedButton;

  auto display = board.card->Add<NewProblems>();
  display->problems = facts;
  Titles(board.card, display);
  auto middle = At(board.card->AddChild("Facts"), {0, -20});
  // The list gets a row for each fact even if there is just one, since both layouts are always
  // built.
  display->newProblemsLayout = Hidden(ListLayout(middle, static_cast<int>(facts.size())));
  display->newOneProblemLayout = Hidden(OneFactLayout(middle));
}

}  // namespace Content
