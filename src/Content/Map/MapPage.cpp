/*
 * Builds one section of the map in two stages. `MapPage` makes a hidden object at once, with the
 * id, title and tables of its section, and leaves the costly rest to a callback in
 * `BuiltWhenShown`. That callback runs `Furnish`, which adds the scenery, the monster, the road,
 * the koala and the level points. Until then the section has no road, pointer or points.
 */
#include "Content/Map/MapPage.h"

#include <fmt/ranges.h>

#include "Content/Map/BuiltWhenShown.h"
#include "Content/Map/LevelPoint.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Content/World/Mood.h"
#include "Engine/Motion/ParticleSystem.h"

namespace Content {
namespace {

void Landscape(SceneObject& page, const Place& place) {
  CarryOn(page, Rect::Around({}, MapPageSize), place.beyondMap);
  Art(page, place.PictureOf("map"));
  Bob(At(Scaled(Art(page, place.PictureOf("drift")), 0.55F), {-600, 262}), {300, 0}, 46);
  Bob(At(Scaled(Art(page, place.PictureOf("drift")), 0.45F), {540, 300}), {-220, 0}, 38);

  auto twinkles = At(Sized(page.AddChild("Twinkles"), {1280, 480}), {0, -100})->Add<ParticleSystem>();
  twinkles->pictures = {"particles/spark"};
  twinkles->looping = true;
  twinkles->rate = 3;
  twinkles->lifetime = {1.5F, 2.5F};
  twinkles->speed = {10, 24};
  twinkles->direction = {60, 120};
  twinkles->scale = {0.2F, 0.3F};
  twinkles->growth = 3;
  twinkles->fade = 0.6F;

  for (const float side : {-1.F, 1.F}) {
    auto edge =
        Sized(Art(page, "ui/white", Palette::Paper), {MapPageGap, MapPageSize.y + 2 * SurroundingsDepth});
    // Centres each strip at 854 from the middle, as (1680 + 28) / 2. It thus covers 840 to 868 and
    // begins exactly where the page ends.
    At(edge, {side * (MapPageSize.x + MapPageGap) / 2, 0});
  }
}

// Plays the cheer once on its own track. The empty animation queued behind it fades the track out
// in 0.15 seconds, so that the tracks below show again instead of the last cheering pose.
void Cheer(SkeletonAnimation& character, int track) {
  character.State().SetAnimation(track, "cheer", false);
  character.State().AddEmptyAnimation(track, 0.15F, 0);
}

void Resident(SceneObject& page, const Place& place, MapSection& section) {
  // Two tracks, so that a tap on the monster does not replace a celebration that is under way.
  constexpr int CelebrationTrack = 1;
  constexpr int GreetingTrack = 2;
  // The button is 150 high and its centre is raised by 75, while the monster is lowered by 75
  // inside it. The monster's origin therefore lands exactly on `place.monster`.
  auto button = At(BareButton(page, "MonsterButton", {130, 150}), place.monster + Vec2(0, 75));
  auto monster = At(Scaled(Monster(button, place), 0.75F), {0, -75});
  section.celebration = Mood(monster, MonsterAnimation("cheer"), CelebrationTrack);

  button->untilDestroyed += button->clicked.Subscribe([monster, voice = Speaker(button, Bus::Emotions)] {
    Cheer(monster, GreetingTrack);
    voice->PlayOneShot("monster");
  });
}

void Traveller(SceneObject& page, MapSection& section) {
  section.secondsBeforeWalk = 0.25F;
  section.pointer = Hidden(page.AddChild("Pointer"));
  auto koala = At(Scaled(Koala(section.pointer), 0.45F), {0, 44});
  section.walking = Mood(koala, KoalaAnimation("walk"), KoalaTrack::Walk);
  AddFootsteps(koala);
  koala->untilDestroyed += section.pointerArrived.Subscribe([koala] {
    Cheer(koala, KoalaTrack::Acting);
    PlayUiSound("sparkle");
  });
}

// Appends to the section without clearing it, so it must run once per section. The road is added
// before the pointer, which keeps the halos behind the koala.
void Furnish(SceneObject& page, const CurriculumSection& plan, MapSection& section) {
  const Place& place = PlaceNamed(plan.place);
  Landscape(page, place);
  Resident(page, place, section);
  section.road = page.AddChild("Road")->Add<Spline>();
  section.road->knots = place.road;
  Traveller(page, section);

  for (const CurriculumLevel& level : plan.levels) {
    // Level ids count from 1, so level 3 takes `stops[2]`. A stop is the index of a knot, which is
    // why the road needs its knots before this loop.
    const float along = section.road->PercentageOfKnot(place.stops.at(level.id.levelId - 1));
    section.mapPoints.push_back(LevelPoint(page, level, section.road, along));
  }
}

}  // namespace

Ref<MapSection> MapPage(SceneObject& parent, const CurriculumSection& plan) {
  auto object = Hidden(parent.AddChild(plan.place));
  auto section = object->Add<MapSection>();
  // Relies on the plan having at least one level.
  section->sectionId = plan.levels.front().id.sectionId;
  section->title = PlaceNamed(plan.place).Name();
  // The separator brings the later signs, so the tables 2 and 5 give "×2 ×5".
  section->tables = fmt::format("×{}", fmt::join(plan.tables, " ×"));
  object->Add<BuiltWhenShown>()->build = [&plan, section](SceneObject& page) {
    Furnish(page, plan, section);
  };
  return section;
}

}  // namespace Content
