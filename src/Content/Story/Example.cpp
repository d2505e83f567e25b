/*
 * Stages one multiplication as a short script on the entrance timeline of its host. The
 * constructor lays out the problem and fades the host in and out; the caller then adds the
 * counting, the hops and the final tick by passing times on that same timeline. Positions along
 * the sum and the row are multiplied by a direction of 1 or -1, which mirrors them for reading
 * from the right, while the digits inside a number keep their order.
 */
#include "Content/Story/Example.h"

#include "Content/Levels/Effects.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Animation/HandController.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Timeline/SwitchTracks.h"
#include "Game/Timeline/TransformTweenTracks.h"
#include "Game/Timeline/ValueTweenTracks.h"

namespace Content {
namespace {

constexpr float DigitWidth = 72;
/// How long a `HandController` takes for its run.
constexpr float CountingSeconds = 2;

/// Where the members of a row lie, measured from its middle.
float Offset(std::size_t index, std::size_t count, float pitch) {
  // Three members at a pitch of 72 lie at -72, 0 and 72, and two at -36 and 36. `count` is
  // unsigned and must be at least 1, or the subtraction wraps around.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

}  // namespace

// `sum_` is placed with the help of `direction_`, so `direction_` has to stay declared before it
// in the class: members are initialised in the order of declaration.
Example::Example(SceneObject& host, Fact fact, Color firstColor, Color secondColor, bool eastArabic)
    : direction_(eastArabic ? -1 : 1),
      script_(Entrance(host)),
      sounds_(Speaker(host, Bus::Actions)),
      shelf_(At(host.AddChild("Shelf"), {0, -120})),
      sum_(At(host.AddChild("Sum"), {direction_ * (fact.multiplier1 < 10 ? -26 : 10), 72})) {
  const Vec2 answer{direction_ * 216, 0};
  blank_ = At(Slab(sum_, "rounded", {196, 150}, Palette::Yellow), answer);
  const std::size_t digits = std::to_string(fact.Product()).size();
  for (std::size_t i = 0; i < digits; ++i) {
    // For a product of 42 the places are 180 and 252, or -252 and -180 when mirrored. Place 0 is
    // the leftmost digit in both cases.
    answerPlaces_.push_back(answer + Vec2(Offset(i, digits, DigitWidth), 0));
  }

  // Read from the left, the 0 of a 10 stands at -262 + 36 = -226, just where a single digit would
  // be, and the 1 takes the extra room outside.
  first_ = Number(fact.multiplier1, fact.multiplier1 < 10 ? -226 : -262, firstColor);
  Glyph("×", {direction_ * -136, 0}, Palette::Ink);
  second_ = Number(fact.multiplier2, -46, secondColor);
  Glyph("=", {direction_ * 52, 0}, Palette::Ink);
  // The question mark leaves at 3.2 seconds, so a digit should land in the answer only after that.
  PopOut(script_, Glyph(eastArabic ? "؟" : "?", answer, Palette::Ink), Counted + 0.3F);

  PopIn(script_, sum_);
  // The fade out runs from 6.25 to 6.55, just inside `Seconds`. Anything a caller adds has to be
  // over by then to be seen.
  script_->Add<CanvasGroupAlphaTweenTrack>(Fader(host))
      .Clip(0, 0.2F, {0, 1})
      .Hold()
      .Clip(Seconds - 0.35F, 0.3F, {1, 0});
}

std::vector<Example::Thing> Example::Count(int things, float pitch) const {
  constexpr float Start = Counted - CountingSeconds;
  const float reach = pitch * static_cast<float>(things) / 2;
  std::vector<Thing> row;
  for (int index = 0; index < things; ++index) {
    const float x = Offset(static_cast<std::size_t>(index), static_cast<std::size_t>(things), pitch);
    // Maps the place of a thing to the time of the hand, a little early. Four things at a pitch of
    // 100 give a reach of 200; the first, at -150, is passed at 0.9 + 0.25 - 0.15 = 1.0 and the
    // last at 2.5.
    const float passed = Start + CountingSeconds * (x + reach) / (2 * reach) - 0.15F;
    row.push_back({At(shelf_->AddChild("Thing"), {direction_ * x, 0}), index + 1, passed});
    Play("pop", passed);
  }
  Point(reach, Start);
  return row;
}

float Example::Hop(const Text& digit, std::size_t place, float start) const {
  const Vec2 from = digit.Owner().position;
  // `at` throws for a place beyond the digits of the product.
  const Vec2 to = answerPlaces_.at(place);
  auto arc = sum_->AddChild("Arc")->Add<Spline>();
  for (const float share : {0.F, 0.2F, 0.5F, 0.8F, 1.F}) {
    arc->knots.push_back(Lerp(from, to, share) + Vec2(0, 80 * Arc(share)));
  }

  const float lands = start + HopSeconds;
  // The original digit stays in the problem. The copy is a child of `sum_` as well, so the
  // position of the digit and the answer places can be used for the arc unconverted.
  auto copy = Hidden(Glyph(digit.text, from, digit.color));
  Appear(script_, copy, start);
  script_->Add<SplineTweenTrack>(copy)
      .Clip(start, HopSeconds, {.spline = arc, .tween = TweenType::Harmonic})
      .Hold();
  script_->Add<ScaleTrack>(copy)
      .Key(lands, {1, 1})
      .Key(lands + 0.08F, {1.2F, 0.8F})
      .Key(lands + 0.3F, {1, 1}, Ease::OutBack);
  Play("whoosh", start);
  Play("key", lands);
  return lands;
}

void Example::Solve(float time) const {
  // Holding before the clip keeps the blank yellow until `time`, and holding after it keeps it
  // green.
  script_->Add<ImageColorTweenTrack>(blank_)
      .Clip(time, 0.3F, {Palette::Yellow, Color::Hex(0xd2f3bd)})
      .HoldBefore()
      .Hold();
  auto tick = At(Scaled(Art(sum_, "ui/tick"), 1.2F), blank_->Owner().position + Vec2(direction_ * 90, 66));
  PopIn(script_, tick, time);
  Play("right", time);
}

void Example::Play(const AudioClip& clip, float time) const {
  Sound(script_, sounds_, clip, time);
}

Ref<Text> Example::Glyph(const std::string& text, Vec2 position, Color color) const {
  auto glyph = At(Label(sum_, "Glyph", {110, 170}, 120, color), position);
  glyph->text = text;
  return glyph;
}

/// The terms of a sum follow the direction of reading, but the digits of one number never do.
std::vector<Ref<Text>> Example::Number(int value, float x, Color color) const {
  const std::string text = std::to_string(value);
  // The east-Arabic one and zero are so narrow that they would fall apart into two numbers.
  const float pitch = direction_ < 0 ? 0.7F * DigitWidth : DigitWidth;
  std::vector<Ref<Text>> digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    digits.push_back(Glyph({text[i]}, {direction_ * x + Offset(i, text.size(), pitch), 0}, color));
  }
  return digits;
}

// The hand runs when `pointing` is entered, not by a clip of its own. The start given here must
// therefore be the one from which `Count` computes its times, and the clip back to `resting` lets
// a later play enter `pointing` anew.
void Example::Point(float reach, float start) const {
  auto gesture = At(script_->Owner().AddChild("Gesture"), shelf_->position);
  auto resting = gesture->AddChild("Resting")->Add<State>();
  auto pointing = Hidden(gesture->AddChild("Pointing"))->Add<State>();
  gesture->Add<StateMachine>()->initialState = resting;
  script_->Add<SetStateTrack>(gesture)
      .Clip(start, CountingSeconds, {pointing})
      .Clip(start + CountingSeconds, 0.1F, {resting});

  auto hand = gesture->Add<HandController>();
  hand->spline = gesture->Add<Spline>();
  // The path starts at the first thing and ends at the last: from -reach to reach, or the other
  // way round when the sum is mirrored.
  hand->spline->knots = {{-direction_ * reach, -44}, {0, -30}, {direction_ * reach, -44}};
  hand->target = pointing->Owner().AddChild("Hand");
  // The hand is turned the way it is going, which from the right would be upside down.
  auto wrist = hand->target->AddChild("Wrist");
  wrist->rotation = direction_ < 0 ? 180 : 0;
  At(Art(wrist, "ui/hand"), {24, -56});
  script_->Add<AlphaTrack>(Fader(wrist))
      .Key(start, 0)
      .Key(start + 0.15F, 1)
      .Key(start + CountingSeconds - 0.2F, 1)
      .Key(start + CountingSeconds - 0.05F, 0);
  hand->untilDestroyed += pointing->Enter.Subscribe([hand] { hand->DoAction(); });
}

}  // namespace Content
