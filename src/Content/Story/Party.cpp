/*
 * Builds the closing party and lets a timeline start it. SetParty lays out the last section's
 * place, the decorations, a monster for each curriculum section and the koala, and hangs the
 * trophy, confetti, cheering and party hat on one hidden object, `dancing`. Celebrate then makes
 * that object appear, so that what hangs on it starts together, and adds the medal. It takes the
 * object and the koala from the Party, so SetParty must have run first.
 */
#include "Content/Story/Party.h"

#include "Content/Assets/Wardrobe.h"
#include "Content/Levels/Effects.h"
#include "Content/Story/Cast.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Content/World/Scenery.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Game/Animation/ParticlesLoopState.h"
#include "Game/Animation/SetSkeletonAnimation.h"
#include "Game/Animation/SkinableObject.h"
#include "Game/Timeline/SkeletonTracks.h"

namespace Content {
namespace {

constexpr float Floor = TrailHeight + 14;
constexpr float PodiumTop = Floor + 176;
/// So many stand in front, and the others on the podium.
constexpr int FrontRow = 6;

void Decorate(SceneObject& parent, Vec2 reach) {
  constexpr float Pitch = 420;
  // The pieces hang at odd multiples of half a pitch, at least at -630, -210, 210 and 630. The row
  // grows on both sides until its outer edge meets the reach: for 1000, 630 + 210 falls short, so
  // it goes on to 1050.
  float outermost = Pitch * 1.5F;
  while (outermost + Pitch / 2 < reach.x) outermost += Pitch;
  for (float x = -outermost; x <= outermost; x += Pitch) {
    Bob(At(Art(parent, "story/bunting"), {x, 296}), {0, 3}, 2);
  }
  for (const float x : {-570.F, 570.F}) Sway(At(Prop(parent, "story/balloons"), {x, PodiumTop}), x / 140, 3);
  At(Prop(parent, "story/podium"), {0, PodiumTop - 156});
}

void Trophy(SceneObject& parent) {
  auto trophy = At(parent.AddChild("Trophy"), {0, 252});
  Radiance(trophy, 720);
  Bob(Scaled(Art(trophy, "ui/trophy"), 0.68F), {0, 8}, 1.6F);
  PopIn(Entrance(trophy), trophy, 0, 0.5F);
}

/// It falls from out of sight across the whole width.
void ConfettiRain(SceneObject& dancing, Vec2 reach) {
  constexpr Vec2 Cloud{1700, 20};
  const Vec2 above{0, std::max(500.F, reach.y + Cloud.y)};
  // `reach` counts from the middle, hence the doubling: 1000 gives a cloud 2000 wide, while
  // anything up to 850 keeps the 1700.
  auto rain =
      At(Sized(Confetti(dancing), {std::max(Cloud.x, 2 * reach.x), Cloud.y}), above)->Get<ParticleSystem>();
  rain->playOnEnable = false;
  rain->burst = 0;
  rain->rate = 22;
  rain->lifetime = {3, 4};
  rain->speed = {0, 200};
  dancing.Add<ParticlesLoopState>()->particles = {rain};
}

Ref<SkinReferenceAsset> SkinOf(const std::string& item) {
  return WardrobeItem(item)->skinAsset;
}

/// The guests fill each row from the koala outwards, by turns on its left and right.
Vec2 Seat(int guest, int guests) {
  const bool inFront = guest < FrontRow;
  // The + 1 rounds up, so that an odd guest at the end still has a pair to sit in. With 11 guests
  // the podium holds 5, which makes (5 + 1) / 2 = 3 pairs, 480 / 3 = 160 apart. Guest 6 is in pair
  // 0 and sits at -(110 + 80) = -190.
  const int pairsInRow = (inFront ? FrontRow : guests - FrontRow + 1) / 2;
  const int pair = (inFront ? guest : guest - FrontRow) / 2;
  const float pitch = (inFront ? 495.F : 480.F) / static_cast<float>(pairsInRow);
  const float x = (inFront ? 135.F : 110.F) + pitch * (static_cast<float>(pair) + 0.5F);
  return {guest % 2 == 0 ? -x : x, inFront ? Floor : PodiumTop};
}

// The component sits on `dancing` and not on the character, which ties the cheer to that object
// being active.
void Dances(const Party& party, SkeletonAnimation& character, Ref<AnimationReferenceAsset> cheer) {
  auto dance = party.dancing->Add<SetSkeletonAnimation>();
  dance->skeletonAnimation = character;
  dance->animations = {{std::move(cheer), KoalaTrack::Mood, true}};
}

}  // namespace

Party SetParty(SceneObject& parent, const Curriculum& curriculum, Vec2 reach) {
  // Taking the last section needs a curriculum with at least one.
  Scenery(parent, PlaceNamed(curriculum.sections.back().place), {.sun = {-270, 165}});
  Decorate(parent, reach);
  Party party{.dancing = Hidden(parent.AddChild("Dancing"))};
  Trophy(party.dancing);
  auto back = parent.AddChild("BackRow");
  auto front = parent.AddChild("FrontRow");
  for (int guest = 0; const CurriculumSection& section : curriculum.sections) {
    auto monster = Scaled(Monster(guest < FrontRow ? front : back, PlaceNamed(section.place)), 0.74F);
    // `guest` goes up only here, after it has chosen the row above, so that row and seat agree.
    party.guests.push_back(At(monster, Seat(guest++, static_cast<int>(curriculum.sections.size()))));
    Dances(party, monster, MonsterAnimation("cheer"));
  }
  party.koala = At(WalkingKoala(parent), {0, Floor});
  Dances(party, party.koala, KoalaAnimation("cheer"));
  auto hat = party.dancing->Add<AddSkeletonSkin>();
  hat->target = party.koala->Owner().Get<SkinableObject>();
  hat->skin = SkinOf("hat-party");
  ConfettiRain(party.dancing, reach);
  return party;
}

void Celebrate(TimelinePlayer& timeline, const Party& party, float start) {
  Appear(timeline, party.dancing, start);
  // The clip is short because the Hold carries the medal on after it.
  timeline.Add<SkeletonSkinTrack>(party.koala).Clip(start, 0.1F, {SkinOf("accessory-medal")}).Hold();
}

}  // namespace Content
