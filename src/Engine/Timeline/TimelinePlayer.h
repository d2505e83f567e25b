#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/Event.h"
#include "Engine/Timeline/Track.h"

namespace Engine {

/// Holds the tracks of a timeline and plays them in game time. The last frame of a playback is always
/// evaluated exactly at the end.
///
///     player->Add<PositionTrack>(card).Key(0, {0, -40}).Key(0.3F, {0, 0}, Ease::OutBack);
class TimelinePlayer final : public Component {
 public:
  bool playOnEnable = false;
  bool loop = false;
  /// For what has to move while the game is paused, such as the pause menu.
  bool ignoresTimeScale = false;
  /// Unless set, the latest end of any track.
  std::optional<float> duration;
  /// Seconds from the start; 0 again after every stop.
  float time = 0;

  /// Answers every `Play`: at the end, on `Stop`, or when the player is disabled or destroyed.
  Event<> stopped;

  template <class T>
  T& Add(Binding<typename T::Target> target, std::string streamName = {}) {
    auto track = std::make_unique<T>();
    track->binding = std::move(target);
    track->streamName = std::move(streamName);
    return static_cast<T&>(*tracks_.emplace_back(std::move(track)));
  }

  /// The tracks that are a `T`, in their order.
  template <class T>
  std::vector<std::reference_wrapper<T>> Tracks() {
    std::vector<std::reference_wrapper<T>> found;
    for (const auto& track : tracks_) {
      if (auto* match = dynamic_cast<T*>(track.get())) found.emplace_back(*match);
    }
    return found;
  }

  /// Points every track whose stream name starts with `streamName` at another object.
  void Bind(std::string_view streamName, SceneObject& object);

  float Duration() const;
  bool IsPlaying() const { return playing_; }

  /// Plays on from `time`, which is shown at once. A player that is inactive or disabled stops at once.
  void Play();
  void Stop();
  /// Applies the timeline at `time`, whether it is playing or not.
  void Evaluate();

 private:
  struct Playback {
    std::vector<std::unique_ptr<Mixer>> mixers;
    float lastTime = 0;
  };

  void OnEnable() override;
  void Start() override;
  void OnDisable() override { Stop(); }

  void Advance();

  std::vector<std::unique_ptr<Track>> tracks_;
  /// Shared with a running evaluation, because what a track does may stop the player.
  std::shared_ptr<Playback> playback_;
  Subscription advancing_;
  bool playing_ = false;
  bool hasStarted_ = false;
};

}  // namespace Engine
