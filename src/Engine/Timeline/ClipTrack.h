#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "Engine/Timeline/ClipTiming.h"

namespace Engine {

/// A stretch of a track, with the settings that apply during it.
template <class Settings>
struct TimelineClip {
  ClipTiming timing;
  Settings settings;
};

template <class TrackMixer>
class ClipTrack;

/// The base of the mixers of clip tracks. A new kind of track is a settings struct, a mixer and an alias:
///
///     class TintMixer final : public TimelineClipMixer<Graphic, TintSettings> { ... };
///     using TintTrack = ClipTrack<TintMixer>;
template <class T, class S>
class TimelineClipMixer : public Mixer {
 public:
  using Target = T;
  using Settings = S;

  /// A mixer that declares this true has its overlapping clips cross-faded.
  static constexpr bool Blends = false;

  void ProcessFrame(const Playhead& playhead) final {
    const Ref<T> target = binding_->Resolve();
    if (!target) return;
    for (Input& input : inputs) {
      input.previousWeight = input.weight;
      static_cast<ClipSample&>(input) = input.timing.Sample(playhead);
    }
    if (!std::exchange(firstFrameHappened_, true)) Begin(*target);
    Mix(*target);
  }

  void OnStop() final {
    const Ref<T> target = binding_->Resolve();
    if (target && firstFrameHappened_) Finish(*target);
  }

 protected:
  /// One clip in this playback. The settings are a copy, which the mixer may change.
  struct Input : ClipSample, TimelineClip<S> {
    float previousWeight = 0;

    bool Entered() const { return weight >= 1 && previousWeight < 1; }
    bool Left() const { return weight < previousWeight; }
  };

  /// These three are called only while there is a target; `Begin` just before the first `Mix`.
  virtual void Begin(T& /*target*/) {}
  virtual void Mix(T& target) = 0;
  virtual void Finish(T& /*target*/) {}

  /// The last input that has any weight, or null.
  const Input* LastActive() const {
    const auto found = std::find_if(inputs.rbegin(), inputs.rend(), [](auto& in) { return in.weight > 0; });
    return found == inputs.rend() ? nullptr : &*found;
  }

  /// The first input with the greatest weight, or null if none has any.
  const Input* Heaviest() const {
    const auto found = std::ranges::max_element(inputs, {}, &Input::weight);
    return found == inputs.end() || found->weight == 0 ? nullptr : &*found;
  }

  /// In the order of the track's clips.
  std::vector<Input> inputs;

 private:
  template <class TrackMixer>
  friend class ClipTrack;

  Binding<T>* binding_ = nullptr;
  bool firstFrameHappened_ = false;
};

/// A track of clips, which are added in order of their start. The calls after `Clip` refine that clip:
/// `track.Clip(0, 1, {.to = 5}).Hold().Clip(2, 1, {.from = 5})`.
template <class TrackMixer>
class ClipTrack : public BoundTrack<typename TrackMixer::Target> {
 public:
  using Settings = TrackMixer::Settings;

  ClipTrack& Clip(float start, float duration, Settings settings = {}) {
    ClipTiming timing{start, duration};
    if (!clips_.empty()) Follow(Last(), timing);
    clips_.push_back({timing, std::move(settings)});
    return *this;
  }

  /// Stays on the clip's end until the next clip starts.
  ClipTrack& Hold() {
    Last().after = Extrapolation::Hold;
    return *this;
  }

  /// Shows the start of the track's first clip until it begins.
  ClipTrack& HoldBefore() {
    clips_.at(0).timing.before = Extrapolation::Hold;
    return *this;
  }

  /// A change takes effect in the next playback.
  std::span<TimelineClip<Settings>> Clips() { return clips_; }

  float End() const final {
    float end = 0;
    for (const auto& clip : clips_) end = std::max(end, clip.timing.End());
    return end;
  }

  std::unique_ptr<Mixer> CreateMixer() final {
    auto mixer = std::make_unique<TrackMixer>();
    mixer->binding_ = &this->binding;
    for (const auto& clip : clips_) mixer->inputs.push_back({{}, clip});
    Configure(*mixer);
    return mixer;
  }

 private:
  /// Where a track that has settings of its own hands them to each new mixer.
  virtual void Configure(TrackMixer& /*mixer*/) const {}

  ClipTiming& Last() { return clips_.at(clips_.size() - 1).timing; }

  static void Follow(ClipTiming& earlier, ClipTiming& later) {
    if (later.start < earlier.start) throw std::invalid_argument("Clips are added in order of their start.");
    earlier.nextStart = later.start;
    const float overlap = earlier.End() - later.start;
    if (TrackMixer::Blends && overlap > Playhead::Tolerance) earlier.easeOut = later.easeIn = overlap;
  }

  std::vector<TimelineClip<Settings>> clips_;
};

}  // namespace Engine
