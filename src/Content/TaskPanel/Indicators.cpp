/*
 * Shows the lives as hearts and the right answers as stars on a bar. Both are made of Indicators,
 * each of which ties one number of a shared count to a timeline for showing and one for hiding.
 * The pictures belong to the card, while the indicators and their timelines are put on the host.
 * Hearts makes one for each life, and StarBars one for each step of both its bars, which follow
 * the same count.
 */
#include "Content/TaskPanel/Indicators.h"

#include "Content/Assets/Variables.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/Vocabulary/Sparkles.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/TaskPanel/Indicator.h"

namespace Content {
namespace {

using SizeTrack = KeyFrameTrack<SceneObject, Vec2, &SceneObject::size>;

const Vec2 BarSize{488, 22};
constexpr float StarFlightSeconds = 0.5F;

// `number` is the value of the count that this indicator stands for. The timelines start empty,
// and the caller fills them with what its picture does.
Ref<Indicator> AddIndicator(SceneObject& host, Ref<GlobalIntegerVariable> count, int number) {
  auto indicator = host.Add<Indicator>();
  indicator->currentState = std::move(count);
  indicator->state = number;
  indicator->showAnimationTimeline = Timeline(host);
  indicator->hideAnimationTimeline = Timeline(host);
  return indicator;
}

/// Half of a broken heart, which tips to its `side`, -1 or 1, and falls.
void FallingHalf(TimelinePlayer& breaking, SceneObject& place, float side, float start) {
  // The half stays hidden but for its 0.7 seconds of falling, and it fades over the last 0.25 of
  // them. The left one, with side -1, ends at -30, -90, turned by 50 degrees.
  auto half = Hidden(Art(place, side < 0 ? "ui/heart-left" : "ui/heart-right"));
  const float end = start + 0.7F;
  breaking.Add<ActivationTrack>(half).Active(start, end);
  breaking.Add<PositionTrack>(half)
      .Key(start, {})
      .Key(start + 0.2F, {side * 14, 10}, Ease::Out)
      .Key(end, {side * 30, -90}, Ease::In);
  breaking.Add<RotationTrack>(half).Key(start, 0).Key(end, side * -50);
  FadeOut(breaking, half, end - 0.25F, 0.25F);
}

void Heart(SceneObject& place, Indicator& indicator) {
  Art(place, "ui/heart-empty");
  auto heart = Art(place, "ui/heart");

  // Late enough to be seen on the card that is sliding in.
  const float comesBack = 0.35F + 0.12F * static_cast<float>(indicator.state);
  PopIn(indicator.showAnimationTimeline, heart, comesBack);
  Sound(indicator.showAnimationTimeline, Speaker(place, Bus::Sfx), "pop", comesBack);

  constexpr float Breaks = 0.25F;
  TimelinePlayer& breaking = indicator.hideAnimationTimeline;
  // The heart swells to 1.4 by 0.125 seconds, is back to its size at 0.24 and vanishes at 0.25,
  // just when the halves appear. Without the key at 0.24 it would not have shrunk back before the
  // step, and the halves would not match it.
  breaking.Add<ScaleTrack>(heart)
      .Key(0, Vec2(1))
      .Key(Breaks / 2, Vec2(1.4F), Ease::Out)
      .Key(Breaks - 0.01F, Vec2(1))
      .Key(Breaks, {}, Ease::Step);
  for (const float side : {-1.F, 1.F}) FallingHalf(breaking, place, side, Breaks);
}

/// Rises large from the answers, and spins into its place on the bar.
void FlyingStar(SceneObject& bar, Vec2 place, Indicator& indicator) {
  auto star = Hidden(Sized(Art(bar, "ui/star-big"), {48, 48}));
  auto sparks = Hidden(At(Sparkles(bar, 9, 50), place));
  sparks->playOnEnable = true;

  TimelinePlayer& flight = indicator.showAnimationTimeline;
  // The first 0.2 seconds are for rising and growing, the other 0.3 for the flight. The star turns
  // once in that flight and so arrives upright, then settles from 1.4 to its own size.
  const float sets = 0.4F * StarFlightSeconds;
  Appear(flight, star);
  flight.Add<PositionTrack>(star)
      .Key(0, {0, -293})
      .Key(sets, {0, -250}, Ease::Out)
      .Key(StarFlightSeconds, place, Ease::InOut);
  flight.Add<ScaleTrack>(star)
      .Key(0, {})
      .Key(sets, Vec2(3.6F), Ease::OutBack)
      .Key(StarFlightSeconds, Vec2(1.4F))
      .Key(StarFlightSeconds + 0.2F, Vec2(1), Ease::OutBack);
  flight.Add<RotationTrack>(star).Key(sets, 0).Key(StarFlightSeconds, -360, Ease::InOut);
  // The sparkles play on being enabled, so switching them on at the landing is enough to start
  // them. The duration is set to 1.3 seconds, just past their end at 1.25.
  flight.Add<ActivationTrack>(sparks).Active(StarFlightSeconds, StarFlightSeconds + 0.75F);
  flight.duration = StarFlightSeconds + 0.8F;

  for (const auto& part : {Ref(star->Owner()), Ref(sparks->Owner())}) {
    Vanish(indicator.hideAnimationTimeline, part, 0);
  }
}

/// Grows the green of a bar from one width to another, while a star arrives.
void Fill(SceneObject& green, float from, float to, Indicator& indicator) {
  // A slab grows from its middle, so it has to move as it widens to keep its left end still. At a
  // width of 244 the middle is (244 - 488) / 2 = -122, and the left end stays at -244.
  const auto middleAt = [](float width) { return Vec2((width - BarSize.x) / 2, 0); };
  const float start = StarFlightSeconds - 0.2F;
  TimelinePlayer& growing = indicator.showAnimationTimeline;
  growing.Add<SizeTrack>(green).Key(start, {from, BarSize.y}).Key(StarFlightSeconds, {to, BarSize.y});
  growing.Add<PositionTrack>(green).Key(start, middleAt(from)).Key(StarFlightSeconds, middleAt(to));
  // The steps share one green slab, so hiding any of them empties the whole bar, not just its own
  // part.
  indicator.hideAnimationTimeline->Add<SizeTrack>(green).Key(0, {});
}

Ref<State> StarBar(SceneObject& machine, SceneObject& host, int steps) {
  auto bar = Slab(machine, "rounded-small", BarSize, Palette::Sand);
  const float pitch = BarSize.x / static_cast<float>(steps);
  const auto widthOf = [&](int stars) { return pitch * static_cast<float>(stars); };
  // The middle of a step, counted from the middle of the bar. With eight steps the pitch is 61, so
  // step 1 lies at 61 - 274.5 = -213.5 and step 8 at 213.5.
  const auto placeOf = [&](int step) { return Vec2(widthOf(step) - (pitch + BarSize.x) / 2, 0); };
  for (int step = 1; step <= steps; ++step) {
    At(Sized(Art(bar, "ui/disc", Color::Hex(0xcdbf9c)), {12, 12}), placeOf(step));
  }
  auto green = Slab(bar, "rounded-small", {}, Palette::Green);
  for (int step = 1; step <= steps; ++step) {
    // The indicators go on the host and not on the bar, so those of both bars follow the count,
    // whichever bar is in view.
    auto indicator = AddIndicator(host, Variables::CurrentProblemIndex(), step);
    Fill(green, widthOf(step - 1), widthOf(step), indicator);
    FlyingStar(bar, placeOf(step), indicator);
  }
  return bar->Owner().Add<State>();
}

}  // namespace

void Hearts(SceneObject& card, SceneObject& host) {
  const int lives = Variables::Lives()->InitialValue();
  for (int number = 1; number <= lives; ++number) {
    // The highest number sits nearest the corner: with three lives, heart 3 is 56 from the edge,
    // heart 2 is 120 and heart 1 is 184. The last of them to be lost is thus the innermost.
    auto place = Mirrored(Pin(card.AddChild("Heart"), Edge::TopRight, {56 + 64 * (lives - number), 63}));
    Heart(place, AddIndicator(host, Variables::Lives(), number));
  }
}

Ref<ProgressBar> StarBars(SceneObject& card, SceneObject& host) {
  auto machine = Flipped(At(card.AddChild("ProgressBar"), {0, 149}))->Add<StateMachine>();
  auto bar = machine->Owner().Add<ProgressBar>();
  bar->sixStepsState = StarBar(machine, host, 6);
  // Also makes the eight-step bar the one that the machine starts with.
  bar->eightStepsState = machine->initialState = StarBar(machine, host, 8);
  return bar;
}

}  // namespace Content
