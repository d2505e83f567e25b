/*
 * Stages the two kinds of reward in a level: a candy that bursts into coins, and a gum ball
 * machine that gives up a wardrobe item. What they are worth comes from one JSON document, which
 * is reached through `Lazy`. `CandyStage` and `GumBallStages` each fill a timeline around a few
 * named moments, from which most other times are derived. Call `ItemToFind` before
 * `GumBallStages`, which needs an item that is not null.
 */
#include "Content/Levels/Rewards.h"

#include <nlohmann/json.hpp>

#include "Content/Assets/SharedAsset.h"
#include "Content/Assets/Variables.h"
#include "Content/Assets/Wardrobe.h"
#include "Content/Levels/Effects.h"
#include "Content/Levels/Stages.h"
#include "Content/Levels/TouchPrompt.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/World/Koala.h"
#include "Content/World/Scenery.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Game.h"
#include "Game/Inventory/LevelRewards.h"
#include "Game/Player/PlayerState.h"

namespace Content {
namespace {

// Answers a reference, so `Lazy` has to keep the parsed document alive after the call.
const Json& RewardsFile() {
  return Lazy([] { return Service<Assets>().ReadJson("rewards.json"); });
}

// The provider holds the variables for section, level and action, not their values, so one
// provider can serve whichever candy comes next.
Ref<CandyCoinsAmountProviderAsset> CandyCoins() {
  return Lazy([] {
    auto map = Asset::Create<CoinsAmountPerSectionMapAsset>("CoinsPerSection");
    // A section's id is its position in the list, counted from 1: a list of 5, 8 gives section 1
    // five coins and section 2 eight. Reordering the list therefore changes what the sections pay.
    for (int sectionId = 1; const int coins : RewardsFile().at("coinsPerSection")) {
      map->coinsPerSectionMap[sectionId++] = coins;
    }
    auto provider = Asset::Create<CandyCoinsAmountProviderAsset>("CandyCoins");
    provider->coinsAmountMap = map;
    provider->currentSectionIndex = Variables::SelectedSectionIndex();
    provider->currentLevelIndex = Variables::SelectedLevelIndex();
    provider->currentActionIndex = Variables::CurrentActionIndex();
    provider->latestActionIndexCode = SharedAsset<SettingsIntegerVariable>("LatestPaidActionCode", 0);
    return provider;
  });
}

// The sway is on the picture alone, which keeps the amount below it steady and leaves the outer
// object free for the stage's slide and scale tracks.
Ref<SceneObject> WrappedCandy(SceneObject& parent) {
  auto candy = parent.AddChild("Candy");
  Radiance(candy, 440);
  Sway(Scaled(Art(candy, "ui/candy"), 1.8F), 9, 0.9F);
  auto worth = At(candy->AddChild("Worth"), {0, 122});
  At(Art(worth, "ui/coin"), {72, 0});
  auto reward = candy->Add<Candy>();
  reward->amountLabel = At(Outlined(Label(worth, "CandyAmount", {170, 90}, 66, Palette::White)), {-36, 0});
  reward->coinsAmountProvider = CandyCoins();
  return candy;
}

/// As many as the candy is worth, up to a handful.
void FlyingCoins(TimelinePlayer& timeline, SceneObject& purse, SceneObject& goal, float start,
                 float seconds) {
  // The coins are made while the level is being built, before the amount is asked for. So there
  // are always eight, and those beyond the candy's worth are switched off later.
  constexpr int Handful = 8;
  for (int index = 0; index < Handful; ++index) {
    const auto step = static_cast<float>(index);
    // The coins leave 0.05 s apart. With the times of `CandyStage`, the first flies from 0.85 s to
    // 1.45 s and the eighth from 1.2 s to 1.8 s.
    const float leaves = start + 0.05F * step;
    // Two things switch a coin on and off: its track, for the time of flight, and the amount, for
    // the whole stage. They act on separate objects, coin and slot, so that neither undoes the
    // other.
    auto slot = purse.AddChild("Slot");
    auto coin = Art(slot, "ui/coin");
    timeline.Add<ActivationTrack>(coin).Active(leaves, leaves + seconds);
    // Even and odd coins swerve to opposite sides, and later ones further: coin 2 gets (60, 48),
    // coin 3 gets (-90, -72), and coin 0 gets no swerve.
    FlyTo(timeline, coin, goal, Vec2(30, 24) * (index % 2 == 0 ? step : -step), leaves, seconds);
    // Asks for the amount on entering the stage, when the current action is known. A candy worth 3
    // leaves slots 0, 1 and 2 active. The timeline must sit on an object with a `State`, as
    // `Scripted` provides.
    slot->untilDestroyed += timeline.Owner().Get<State>()->Enter.Subscribe(
        [=] { slot->SetActive(index < CandyCoins()->GetCoinsAmount()); });
  }
}

// Starts and ends at rest, with seven swings between that alternate from -6 to 6. Over 0.7 s that
// makes a key every 0.0875 s.
void Rattle(TimelinePlayer& timeline, SceneObject& thing, float seconds) {
  constexpr int Swings = 8;
  auto& track = timeline.Add<RotationTrack>(thing).Key(0, 0).Key(seconds, 0);
  for (int swing = 1; swing < Swings; ++swing) {
    track.Key(seconds * static_cast<float>(swing) / Swings, swing % 2 == 0 ? 6 : -6, Ease::InOut);
  }
}

}  // namespace

// `coinCounter` must have a descendant called "Coin", which is where the coins fly to.
Ref<TimelinePlayer> CandyStage(SceneObject& sequence, const Trail& trail, SceneObject& coinCounter) {
  constexpr float Opens = 0.85F;
  constexpr float Paid = 1.45F;
  // Measured from the middle of the screen, with the view resting at `ViewAhead::Close`. What the
  // koala stopped for is then 240 - 140 = 100 to the right, and the candy hangs another 30 beyond.
  const Vec2 aloft{Trail::Reach - ViewAhead::Close + 30, 20};

  auto timeline = Scripted(sequence, "Candy");
  auto screen = Screen(timeline, "Prize", Layer::Panel);
  auto candy = At(WrappedCandy(screen), aloft);
  timeline->Add<ActivationTrack>(candy).Active(0, Paid);
  SlideIn(timeline, candy, {-30, TrailHeight + 60}, 0, 0.45F);
  // The second key of full size holds the candy still from 0.4 s to 1.15 s; without it the
  // shrinking would begin as soon as the growing ends. It reaches nothing at `Paid`, when the
  // activation track switches it off.
  timeline->Add<ScaleTrack>(candy)
      .Key(0, {})
      .Key(0.4F, {1, 1}, Ease::OutBack)
      .Key(Paid - 0.3F, {1, 1})
      .Key(Paid, {}, Ease::InBack);
  Appear(timeline, At(Hidden(StarBurst(screen, trail.actionSounds)), aloft), Opens);
  FlyingCoins(timeline, At(screen->AddChild("Coins"), aloft), coinCounter.Find("Coin"), Opens, Paid - Opens);
  // The counter swells from 1.4 s and settles at 1.9 s, which spans the landing of all eight
  // coins.
  timeline->Add<ScaleTrack>(coinCounter)
      .Key(Paid - 0.05F, {1, 1})
      .Key(Paid + 0.1F, Vec2(1.2F), Ease::Out)
      .Key(Paid + 0.45F, {1, 1}, Ease::InOut);

  Act(timeline, trail.koala, "cheer", 0.1F);
  Sound(timeline, trail.actionSounds, "sparkle");
  Sound(timeline, trail.actionSounds, "coins", Opens);
  Sound(timeline, trail.actionSounds, "coin", Paid);
  return timeline;
}

// Answers null both for a level without an entry and for an item the player already has, so
// callers need a single check. The item is dereferenced on the way, so an entry must name one that
// the wardrobe knows.
Ref<InventoryItemAsset> ItemToFind(LevelDescriptor level) {
  const Json& gumBalls = RewardsFile().at("gumBalls");
  if (!gumBalls.contains(level.ToString())) return {};
  const auto item = WardrobeItem(gumBalls.at(level.ToString()));
  return Game::Instance().Player().IsItemAvailable(*item) ? nullptr : item;
}

// `item` is dereferenced for its picture, so a null answer from `ItemToFind` must not be passed
// on.
void GumBallStages(SceneObject& sequence, const Trail& trail, Ref<InventoryItemAsset> item) {
  constexpr float Found = 0.7F;
  constexpr float Leaves = 2.5F;
  constexpr float Worn = 2.95F;

  auto machine = At(Scaled(Prop(trail.props, "ui/gum-ball"), 1.15F), Trail::Ahead(trail.goal) - Vec2(0, 8));
  TouchPrompt(sequence, trail, trail.goal, machine, "gift");

  auto timeline = Scripted(sequence, "GumBall");
  Rattle(timeline, machine, Found);
  Sound(timeline, trail.actionSounds, "coins");

  // The spot stays where it is while the prize moves within it, which gives the star burst and the
  // koala's gaze a steady point.
  auto spot = At(timeline->Owner().AddChild("Find"), Trail::Ahead(trail.goal) + Vec2(0, 390));
  auto prize = Hidden(spot->AddChild("Prize"));
  prize->Add<GumBallInventoryItem>()->inventoryItem = item;
  Radiance(prize, 620);
  Sway(Art(prize, item->image), 7, 1.2F);
  timeline->Add<ActivationTrack>(prize).Active(Found, Worn);
  SlideIn(timeline, prize, {0, -330}, Found, 0.55F);
  timeline->Add<ScaleTrack>(prize)
      .Key(Found, {})
      .Key(Found + 0.5F, {1, 1}, Ease::OutBack)
      .Key(Leaves, {1, 1})
      .Key(Worn, Vec2(0.25F), Ease::In);
  Appear(timeline, Hidden(StarBurst(spot, trail.actionSounds)), Found + 0.3F);
  LookAt(timeline, trail, spot, Found, Worn - Found);
  Sound(timeline, trail.actionSounds, "pop", Found);

  // Lives in the foreground and not in the stage, so it shows in front of the koala. It has two
  // uses: while still hidden it marks where the prize flies to, and at `Worn` it bursts there.
  auto shimmer =
      At(Hidden(StarBurst(trail.foreground, trail.actionSounds)), Trail::Stop(trail.goal) + Vec2(0, 170));
  FlyTo(timeline, prize, shimmer, {0, 70}, Leaves, Worn - Leaves);
  Appear(timeline, shimmer, Worn);
  Act(timeline, trail.koala, "put_on", Worn - 0.1F);
  Sound(timeline, trail.actionSounds, "put-on", Worn);
  // Ends the stage at 3.95 s, which leaves a second after the item is on for the koala to be seen
  // wearing it.
  timeline->duration = Worn + 1;
}

}  // namespace Content
