/*
 * Builds the particle effects of the levels and adds flights, hops and flashes to timelines. The
 * particle effects start from Burst and then tune the system that it returns. Flights and hops
 * both take their curve from Arc, which is 0 at either end, so that the curve never shifts where a
 * movement starts or lands.
 */
#include "Content/Levels/Effects.h"

#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Infrastructure/Audio/ClipPlayers.h"
#include "Game/Timeline/TweenMixers.h"

namespace Content {
namespace {

// Sets what the effects have in common: one picture, one burst of `count` particles and a spin to
// either side. It returns the system and not its object, so callers go through Owner() for the
// latter.
Ref<ParticleSystem> Burst(SceneObject& host, Picture picture, int count) {
  auto particles = host.Add<ParticleSystem>();
  particles->pictures = {picture};
  particles->burst = count;
  particles->spin = {-300, 300};
  return particles;
}

// `from` is a point in the space of the thing's parent, but `goal` is an object, so that its
// position can be looked up during the flight.
struct Flight {
  Vec2 from;
  Ref<SceneObject> goal;
  Vec2 swerve;
  TweenSettings tween = TweenType::Harmonic;
};

// Works in world space, because the thing and its goal may have different parents. The start is
// converted on each call, so it moves along with the parent. At shares 0 and 1 the swerve adds
// nothing; at 0.5 Arc is 1 and the whole swerve is added to the midpoint.
void Fly(SceneObject& thing, const Flight& flight, float share) {
  const Vec2 from = thing.Parent()->WorldTransform().Point(flight.from);
  thing.SetWorldPosition(Lerp(from, flight.goal->WorldPosition(), share) + flight.swerve * Arc(share));
}

using FlightTrack = ClipTrack<FullWeightTweenMixer<SceneObject, Flight, Fly>>;

}  // namespace

Template<> HammerSparks(const std::string& hammer) {
  // The name is captured by value, since the template may be built after the caller's string has
  // gone.
  const auto build = [hammer](SceneObject& root) {
    auto sparks = Burst(root, "particles/" + hammer, 20);
    sparks->worldSpace = true;
    sparks->lifetime = {0.45F, 0.55F};
    sparks->speed = {700, 1500};
    sparks->direction = {-15, 115};
    sparks->drag = 3.5F;
    sparks->scale = {1.1F, 1.7F};
    return Ref(root);
  };
  return {"HammerSparks", build};
}

// Both systems sit on one object, so activating it sets off the dust and the pieces together. Only
// the pieces are given gravity; the dust slows, grows and fades instead.
Ref<SceneObject> Debris(SceneObject& parent, Picture piece) {
  auto debris = Sized(parent.AddChild("Debris"), {150, 130});
  auto dust = Burst(debris, "particles/dust", 22);
  dust->lifetime = {0.4F, 0.7F};
  dust->speed = {80, 300};
  dust->drag = 3;
  dust->scale = {2, 3.6F};
  dust->growth = 1.6F;
  dust->fade = 0.7F;

  auto pieces = Burst(debris, piece, 14);
  pieces->lifetime = {0.7F, 1};
  pieces->speed = {380, 820};
  pieces->direction = {15, 105};
  pieces->gravity = 1700;
  pieces->scale = {0.8F, 1.7F};
  return debris;
}

Ref<SceneObject> StarBurst(SceneObject& parent, Ref<AudioSource> speaker) {
  auto stars = Burst(parent.AddChild("StarBurst"), "ui/star", 14);
  stars->lifetime = {0.5F, 0.8F};
  stars->speed = {380, 700};
  stars->drag = 3.5F;
  stars->scale = {0.5F, 0.9F};
  // Every star is born inside the trigger and never returns to it, so each burst chimes once.
  stars->trigger = Rect::Around({}, Vec2(40));
  // The chime hangs on the particles and not on a timeline, so a caller only has to activate the
  // returned object to get both.
  auto chime = stars->Owner().Add<PlayAudioClipOnParticleTrigger>();
  chime->particles = stars;
  chime->audioSource = std::move(speaker);
  chime->audioClip = "sparkle";
  return stars->Owner();
}

Ref<SceneObject> Confetti(SceneObject& parent) {
  auto confetti = Burst(Sized(parent.AddChild("Confetti"), {900, 40}), "particles/confetti", 130);
  confetti->colors = {Palette::Yellow, Palette::Gold, Palette::Green,
                      Palette::Blue,   Palette::Red,  Palette::White};
  confetti->lifetime = {1.8F, 2.6F};
  confetti->speed = {900, 2000};
  // Evenly spread to either side of 90, so the fountain leans neither way.
  confetti->direction = {65, 115};
  confetti->gravity = 620;
  confetti->drag = 2.2F;
  confetti->scale = {0.8F, 1.4F};
  return confetti->Owner();
}

// Only the rays turn. The glow is smaller, 400 across for a size of 500, so the tips of the rays
// show beyond it.
void Radiance(SceneObject& parent, float size) {
  Spin(Sized(Art(parent, "ui/rays"), Vec2(size)), 8);
  Sized(Art(parent, "ui/glow"), Vec2(size * 0.8F));
}

void FlyTo(TimelinePlayer& timeline, SceneObject& thing, SceneObject& goal, Vec2 swerve, float start,
           float seconds) {
  // The start is read here, while the timeline is being built, so `thing` must already have been
  // placed.
  timeline.Add<FlightTrack>(thing).Clip(start, seconds, {thing.position, goal, swerve}).Hold();
}

void Hops(TimelinePlayer& timeline, SceneObject& hopper, Vec2 from, Vec2 to, float start, float seconds) {
  constexpr float HopLength = 200;
  constexpr float HopHeight = 56;
  constexpr int Keys = 48;
  // A whole number of hops, so that the last one ends on the ground at `to`. A distance of 700 is
  // 3.5 hop lengths and gives 4 hops; a distance of 60 would round to 0 and is raised to 1.
  const float hops = std::max(1.F, std::round(glm::distance(from, to) / HopLength));
  auto& track = timeline.Add<PositionTrack>(hopper);
  // Samples the path at 49 keys, both ends included. With 4 hops, key 6 has a share of 0.125,
  // which is halfway through the first hop and so at the full height of 56; key 12 is back on the
  // ground.
  for (int key = 0; key <= Keys; ++key) {
    const float share = static_cast<float>(key) / Keys;
    track.Key(start + seconds * share,
              Lerp(from, to, share) + Vec2(0, HopHeight * Arc(glm::fract(share * hops))));
  }
}

void Flash(TimelinePlayer& timeline, SceneObject& screen, float time) {
  auto flash = Stretch(Art(screen, "ui/white"));
  // Rises within 0.08 s and takes the remaining 0.47 s to fade.
  timeline.Add<AlphaTrack>(Fader(flash)).Key(time, 0).Key(time + 0.08F, 0.9F).Key(time + 0.55F, 0);
}

}  // namespace Content
