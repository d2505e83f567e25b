/*
 * Moves, emits and draws particles that are stored in a space of their own: the object's or the
 * world's, as ToParticles decides. Each late update first ages and moves those in the air, then
 * starts a cycle that is due, emits what the rate has earned, and last checks the trigger. Newly
 * emitted particles therefore first move in the next frame, but can already count as entering the
 * trigger.
 */
#include "Engine/Motion/ParticleSystem.h"

#include <cmath>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Device.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Services/Random.h"

namespace Engine {
namespace {

float AnyIn(ParticleSystem::Range range) {
  return Service<Random>().Between(range.min, range.max);
}

// An empty list gives a default T instead of an index into nothing.
template <class T>
T AnyOf(const std::vector<T>& choices) {
  return choices.empty() ? T() : choices[Service<Random>().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  // A start still due from being enabled is dropped, or the late update would throw a second
  // burst.
  playIsDue_ = false;
  cycleTime_ = 0;
  Emit(burst);
}

// Works whether or not a cycle is playing.
void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  const Affine toParticles = ToParticles();
  for (int i = 0; i < count; ++i) particles_.push_back(NewParticle(toParticles));
}

void ParticleSystem::Draw(const Appearance& appearance, DrawList& list) {
  // Leads from the particles' space back into the object's, and from there into the view. For
  // world space this cancels the object's own movement.
  const Affine toView = appearance.transform * ToParticles().Inverse();
  for (const Particle& particle : particles_) {
    if (!particle.picture) continue;
    const float lived = particle.age / particle.lifetime;
    // With a fade of 0.3, a particle that has lived 0.85 of its life has an opacity of 0.15 / 0.3
    // = 0.5.
    const float opacity = fade > 0 ? Clamp01((1 - lived) / fade) : 1;
    const Vec2 size = particle.picture.Size() * particle.scale;
    DrawCommand command =
        appearance.Command(particle.picture, Rect::Around({}, size * Lerp(1.F, growth, lived)),
                           particle.color.WithAlpha(particle.color.a * opacity));
    // Replaces the object's transform that Command filled in, since the particle has its own place
    // and angle.
    command.transform = toView * Affine::From(particle.position, particle.rotation);
    list.commands.push_back(std::move(command));
  }
}

void ParticleSystem::LateUpdate() {
  Move(Frames().deltaTime);
  // The flag is cleared even if `playOnEnable` is off, so setting that later has no effect until
  // the next enabling.
  if (std::exchange(playIsDue_, false) && playOnEnable) Play();
  if (playing_) RunCycle(Frames().deltaTime);
  if (trigger) WatchTrigger();
}

void ParticleSystem::OnDisable() {
  Stop();
  particles_.clear();
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Affine& toParticles) const {
  const Rect area = Owner().LocalRect();
  const Vec2 origin{AnyIn({area.min.x, area.max.x}), AnyIn({area.min.y, area.max.y})};
  // The x axis of a pure rotation is the unit vector at that angle.
  const Vec2 heading = Affine::From({}, AnyIn(direction)).xAxis;
  const bool spins = spin.min != 0 || spin.max != 0;
  // The object's transform enters position, velocity and size once, at birth. A particle has a
  // single scale, so it takes only the x scale of the object.
  return {.picture = AnyOf(pictures),
          .color = AnyOf(colors),
          .position = toParticles.Point(origin),
          .velocity = toParticles.Direction(heading * AnyIn(speed)),
          .rotation = spins ? AnyIn({0, 360}) : 0,
          .spin = AnyIn(spin),
          .scale = AnyIn(scale) * toParticles.Scale().x,
          .lifetime = AnyIn(lifetime)};
}

void ParticleSystem::Move(float seconds) {
  // Exponential, so that the drag does not depend on the frame rate: two steps of 0.01 s slow a
  // particle as much as one of 0.02 s.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunCycle(float seconds) {
  // A rate of 50 at 60 frames a second earns 0.83 a frame: the first frame emits none, and the
  // second reaches 1.67, emits one and keeps 0.67.
  owed_ += rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ = glm::fract(owed_);

  cycleTime_ += seconds;
  // Play resets the time and throws the next burst; Stop leaves the particles in the air to fly
  // on.
  if (cycleTime_ >= duration) looping ? Play() : Stop();
}

void ParticleSystem::WatchTrigger() {
  const Affine toObject = ToParticles().Inverse();
  int entered = 0;
  for (Particle& particle : particles_) {
    const bool inside = trigger->Contains(toObject.Point(particle.position));
    // Counts only the step from outside to inside. A particle starts as outside, so one born
    // within the trigger counts too.
    if (!std::exchange(particle.inTrigger, inside) && inside) ++entered;
  }
  // Emitted once the loop is over, since a handler may call Emit and so change the list.
  if (entered > 0) triggerEntered.Emit(entered);
}

}  // namespace Engine
