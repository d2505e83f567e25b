#pragma once

#include <memory>
#include <string>

#include "Engine/Timeline/Binding.h"

namespace Engine {

/// The moment of a timeline that is being evaluated.
struct Playhead {
  /// Forgives rounding, in sums of frame times and of authored times.
  static constexpr float Tolerance = 1e-4F;

  float time = 0;
  /// The time of the playback's previous evaluation; at its first, `time`.
  float previousTime = 0;
  /// The timeline's.
  float duration = 0;

  bool HasReached(float moment) const { return time >= moment - Tolerance; }

  /// A span includes its end only when the timeline ends there too.
  bool IsWithin(float start, float end) const {
    return HasReached(start) && (!HasReached(end) || end >= duration - Tolerance);
  }

  /// The whole span fell between the previous evaluation and this one.
  bool Skipped(float start, float end) const { return previousTime < start - Tolerance && HasReached(end); }
};

/// Applies one track to the scene, and holds whatever has to be remembered during one playback.
class Mixer {
 public:
  virtual ~Mixer() = default;

  virtual void ProcessFrame(const Playhead& playhead) = 0;
  /// The playback is over: it reached its end or was stopped, or its player was disabled or destroyed.
  virtual void OnStop() {}
};

/// One authored row of a timeline. It outlives the mixers that it makes.
class Track {
 public:
  virtual ~Track() = default;

  std::string streamName;

  virtual float End() const = 0;
  virtual void Bind(SceneObject& object) = 0;
  virtual std::unique_ptr<Mixer> CreateMixer() = 0;
};

template <class T>
class BoundTrack : public Track {
 public:
  using Target = T;

  Binding<T> binding;

  void Bind(SceneObject& object) final { binding = object; }
};

/// A track whose effect depends on nothing but the playhead.
template <class T>
class StatelessTrack : public BoundTrack<T> {
 public:
  std::unique_ptr<Mixer> CreateMixer() final { return std::make_unique<Applier>(*this); }

 private:
  struct Applier final : Mixer {
    explicit Applier(StatelessTrack& applied) : track(applied) {}

    void ProcessFrame(const Playhead& playhead) override {
      if (const auto& target = track.binding.Resolve()) track.Apply(*target, playhead);
    }

    StatelessTrack& track;
  };

  virtual void Apply(T& target, const Playhead& playhead) const = 0;
};

}  // namespace Engine
