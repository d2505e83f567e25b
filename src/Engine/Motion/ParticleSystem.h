#pragma once

#include <optional>
#include <vector>

#include "Engine/Drawing/Visual.h"
#include "Engine/Reactive/Event.h"

namespace Engine {

/// Throws small pictures from its object's rectangle, in game time. Playing lasts for one cycle of
/// `duration`, or while `looping`; what is in the air then flies on. Disabling it clears the air.
class ParticleSystem final : public Visual {
 public:
  /// Each particle draws its own value; `{5}` is always 5.
  struct Range {
    float min = 0;
    float max = min;
  };

  /// Each particle takes one of these pictures, and one of these tints if there are any.
  std::vector<Picture> pictures;
  std::vector<Color> colors;

  /// So many at the start of each cycle, and so many a second during it.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool looping = false;
  /// Plays every time that it is enabled.
  bool playOnEnable = true;

  Range lifetime{1};
  Range speed{100};
  /// Degrees counter-clockwise from the right.
  Range direction{0, 360};
  /// Degrees a second. Particles that spin also start at any angle.
  Range spin;
  Range scale{1};
  /// What the scale has been multiplied by when a particle dies.
  float growth = 1;
  /// The last share of its life, over which a particle fades away.
  float fade = 0.3F;
  /// Downwards.
  float gravity = 0;
  /// How quickly the air slows a particle, per second.
  float drag = 0;
  /// On, particles stay behind when the object moves.
  bool worldSpace = false;

  /// In the object's own space.
  std::optional<Rect> trigger;
  /// How many particles entered `trigger`, in each frame in which any did.
  Event<int> triggerEntered;

  /// Starts a new cycle.
  void Play();
  void Stop() { playing_ = playIsDue_ = false; }
  void Emit(int count);
  bool IsPlaying() const { return playing_; }

  void Draw(const Appearance& appearance, DrawList& list) override;

 private:
  struct Particle {
    Picture picture;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float scale;
    float lifetime;
    float age = 0;
    bool inTrigger = false;
  };

  void OnEnable() override { playIsDue_ = true; }
  void LateUpdate() override;
  void OnDisable() override;

  /// From the object's own space into that of the particles.
  Affine ToParticles() const { return worldSpace ? Owner().WorldTransform() : Affine(); }
  Particle NewParticle(const Affine& toParticles) const;
  void Move(float seconds);
  void RunCycle(float seconds);
  void WatchTrigger();

  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  /// The fraction of a particle that `rate` has earned so far.
  float owed_ = 0;
  bool playing_ = false;
  /// `playOnEnable` is read late in the frame, so that whoever enabled the system can still set it.
  bool playIsDue_ = false;
};

}  // namespace Engine
