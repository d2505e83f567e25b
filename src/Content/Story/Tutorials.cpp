/*
 * Builds the tutorial for a table whose products follow a trick. TrickOf picks the tip and the
 * function that draws an example, and Lesson runs that function for three factors and strings the
 * results into one looping timeline. An example counts out its objects, lets digits hop from the
 * factors into the answer, and is then solved. TutorialStages builds the whole lesson twice, once
 * for each way of writing the numbers, and hands both to the stage.
 */
#include "Content/Story/Tutorials.h"

#include <map>

#include "Content/Levels/Stages.h"
#include "Content/Story/Board.h"
#include "Content/Story/Example.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Levels/TimelineStages.h"
#include "Game/Timeline/SwitchTracks.h"
#include "Game/Timeline/ValueTweenTracks.h"

namespace Content {
namespace {

Ref<Text> Numeral(SceneObject& parent, int value, float size, Color color) {
  auto numeral = Label(parent, "Numeral", Vec2(size * 1.5F), size, color);
  numeral->text = std::to_string(value);
  return numeral;
}

/// However many plates there are, each has nothing under its lid.
void EmptyPlates(SceneObject& host, int plates, bool eastArabic) {
  // The number of plates is the first factor and 0 the second, so the digit that hops into the
  // answer below is the 0 itself.
  const Example example(host, {plates, 0}, FactorColor::Other, FactorColor::Table, eastArabic);
  TimelinePlayer& script = example.Script();
  for (const auto& [place, number, time] : example.Count(plates, 184)) {
    At(Art(place, "story/plate"), {0, -6});
    // The zero pops up 0.15 seconds after its lid begins to lift, at the moment when the lid
    // starts to fade.
    PopIn(script, At(Numeral(place, 0, 56, FactorColor::Table), {0, -76}), time + 0.15F);
    auto lid = At(Art(place, "story/lid"), {0, 34});
    script.Add<PositionTrack>(lid).Key(time, {0, 34}).Key(time + 0.35F, {20, 100}, Ease::Out);
    script.Add<RotationTrack>(lid).Key(time, 0).Key(time + 0.35F, -30);
    FadeOut(script, lid, time + 0.15F);
  }
  // Hop answers a time, from which the solution is set 0.2 seconds later. The other examples chain
  // their steps in the same way, so a change to one hop moves what follows it.
  example.Solve(example.Hop(example.Second().front(), 0, Example::Counted) + 0.2F);
}

/// One basket holds just as many apples as are put into it.
void OneBasket(SceneObject& host, int apples, bool eastArabic) {
  const Example example(host, {1, apples}, FactorColor::Table, FactorColor::Other, eastArabic);
  for (const auto& [place, number, time] : example.Count(apples, 86)) {
    auto apple = At(Art(place, "story/apple"), {0, 34});
    At(Numeral(apple, number, 44, Palette::White), {0, -8});
    SlideIn(example.Script(), apple, {0, 70}, time);
    PopIn(example.Script(), apple, time, 0.2F);
  }
  auto basket = At(Art(example.Shelf(), "story/basket"), {0, -24});
  // The apples carry their running count and the basket a 1, which puts both factors of the
  // problem into the picture.
  Numeral(At(Slab(basket, "pill", {68, 68}), {0, -30}), 1, 50, FactorColor::Table);
  example.Solve(example.Hop(example.Second().front(), 0, Example::Counted) + 0.2F);
}

/// Boxes of ten berries (one more on top for the elevens) over the count so far. The last count stands out.
void BoxesOfBerries(const Example& example, int boxes, int berries) {
  for (const auto& [place, number, time] : example.Count(boxes, 190)) {
    At(Art(place, "story/ten-berries"), {0, 14});
    if (berries > 10) Bob(At(Art(place, "story/berry"), {0, 70}), {0, 6}, 0.9F);
    // Counts in products, not in boxes: three boxes of 11 read 11, 22 and 33.
    auto count = At(Numeral(place, number * berries, 52, Palette::Ink), {0, -68});
    PopIn(example.Script(), place, time);
    // The last count is the answer and keeps its full ink. The earlier ones fade to the softer ink
    // once the counting is over, and HoldBefore gives them the full ink until then.
    if (number == boxes) continue;
    example.Script()
        .Add<TextColorTweenTrack>(count)
        .Clip(Example::Counted, 0.4F, {Palette::Ink, Palette::SoftInk})
        .HoldBefore();
  }
}

// For 10 x 3 the 3 hops to the first place of the answer, and then the 0 of the 10 to the second,
// which makes 30. The second hop waits for the time that the first one answers.
void ZeroHopsOn(SceneObject& host, int tens, bool eastArabic) {
  const Example example(host, {10, tens}, FactorColor::Table, FactorColor::Other, eastArabic);
  BoxesOfBerries(example, tens, 10);
  const float written = example.Hop(example.Second().front(), 0, Example::Counted);
  example.Solve(example.Hop(example.First().back(), 1, written + 0.2F) + 0.2F);
}

// The same digit hops twice, to the first place and to the second: 11 x 4 gives 44. This holds for
// factors of one digit, such as the 3, 4 and 2 that Lesson uses.
void DigitDoubles(SceneObject& host, int elevens, bool eastArabic) {
  const Example example(host, {11, elevens}, FactorColor::Table, FactorColor::Other, eastArabic);
  BoxesOfBerries(example, elevens, 11);
  const float written = example.Hop(example.Second().front(), 0, Example::Counted);
  example.Solve(example.Hop(example.Second().front(), 1, written + 0.1F) + 0.2F);
}

// The key of the tip, and the function that builds one example under `host`. A new trick needs a
// function of this signature and an entry in TrickOf.
struct Trick {
  const char* line;
  void (*show)(SceneObject& host, int factor, bool eastArabic);
};

// A table without a trick makes at() throw. TutorialStages asks here first, before it has added
// anything to the sequence.
const Trick& TrickOf(int table) {
  static const std::map<int, Trick> tricks{{0, {"tip.zero", EmptyPlates}},
                                           {1, {"tip.one", OneBasket}},
                                           {10, {"tip.ten", ZeroHopsOn}},
                                           {11, {"tip.eleven", DigitDoubles}}};
  return tricks.at(table);
}

/// A timeline that goes round the examples of a trick.
Ref<TimelinePlayer> Lesson(SceneObject& stage, SceneObject& card, const Trick& trick, bool eastArabic) {
  auto examples = Hidden(card.AddChild("Examples"))->Add<StateMachine>();
  auto lesson = Timeline(stage);
  lesson->loop = true;
  Appear(lesson, examples);
  auto& turns = lesson->Add<SetStateTrack>(examples);
  for (const int factor : {3, 4, 2}) {
    auto example = Hidden(examples->Owner().AddChild("Example"))->Add<State>();
    trick.show(example, factor, eastArabic);
    // Each clip begins where the track ends so far, so the examples follow one another without a
    // gap, for factor 3, then 4, then 2.
    turns.Clip(turns.End(), Example::Seconds, {example});
  }
  // The states are found among the children, so this has to come after the loop that adds them.
  examples->initialState = examples->DiscoverStates().front();
  return lesson;
}

}  // namespace

void TutorialStages(SceneObject& sequence, int table) {
  const Trick& trick = TrickOf(table);
  auto stage = Stage<TutorialStage>(sequence, "Tutorial");
  const Board board = BoardFor(sequence, stage);
  Pin(Paragraph(board.card, {trick.line}, {750, 100}, 36), Edge::Top, {0, 86});
  // The two lessons differ only in the flag for the numerals. Both live on the same card, each
  // with its own examples and its own timeline.
  stage->tutorialTimeline = Lesson(stage, board.card, trick, false);
  stage->arabicNumbersTutorialTimeline = Lesson(stage, board.card, trick, true);
  stage->proceedButtonTimeline = board.showTimeline;
  stage->proceedButton = board.proceedButton;
  stage->supportedGameModes = {GameMode::x10, GameMode::x12};
}

}  // namespace Content
