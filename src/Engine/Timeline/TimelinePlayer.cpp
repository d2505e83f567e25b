/*
 * Advances a timeline's time each frame and passes it to one mixer per track. The mixers live in a
 * playback that the first evaluation creates and `Stop` discards. Since a mixer may stop or
 * restart the player, callers compare `playback_` with their own copy before going on.
 */
#include "Engine/Timeline/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Unhandled.h"

namespace Engine {

void TimelinePlayer::Bind(std::string_view streamName, SceneObject& object) {
  for (const auto& track : tracks_) {
    if (track->streamName.starts_with(streamName)) track->Bind(object);
  }
}

float TimelinePlayer::Duration() const {
  float end = 0;
  for (const auto& track : tracks_) end = std::max(end, track->End());
  return duration.value_or(end);
}

void TimelinePlayer::Play() {
  if (std::exchange(playing_, true)) return;
  // `playing_` is already true here, so `Stop` still emits `stopped`.
  if (!IsEnabled() || !Owner().IsActive()) return Stop();
  // Subscribed before evaluating, so that a stop during the evaluation also ends the subscription.
  advancing_ = Frames().animate.Subscribe([this] { Advance(); });
  Evaluate();
}

void TimelinePlayer::Stop() {
  const bool wasPlaying = std::exchange(playing_, false);
  advancing_ = {};
  time = 0;
  // Detached before the mixers are told, so a `Play` from `OnStop` gets a playback of its own.
  if (const auto playback = std::exchange(playback_, nullptr)) {
    for (const auto& mixer : playback->mixers) Guarded([&] { mixer->OnStop(); });
  }
  if (wasPlaying) stopped.Emit();
}

void TimelinePlayer::Evaluate() {
  if (!playback_) playback_ = std::make_shared<Playback>(Playback{.lastTime = time});
  const auto playback = playback_;
  auto& mixers = playback->mixers;
  while (mixers.size() < tracks_.size()) mixers.push_back(tracks_[mixers.size()]->CreateMixer());

  const Playhead playhead{time, std::exchange(playback->lastTime, time), Duration()};
  for (std::size_t i = 0; i < mixers.size() && playback_ == playback; ++i) {
    Guarded([&] { mixers[i]->ProcessFrame(playhead); });
  }
}

void TimelinePlayer::OnEnable() {
  if (playOnEnable && hasStarted_) Play();
}

// The first playback waits for this, so that the rest of the scene is awake when the tracks touch it.
void TimelinePlayer::Start() {
  hasStarted_ = true;
  OnEnable();
}

void TimelinePlayer::Advance() {
  const float end = Duration();
  time += ignoresTimeScale ? Frames().unscaledDeltaTime : Frames().deltaTime;
  // Keeps the overshoot: 2.1 in a timeline of 2 goes on at 0.1.
  if (loop && end > 0) time = std::fmod(time, end);
  const bool ends = !loop && time >= end - Playhead::Tolerance;
  if (ends) time = end;

  const auto playback = playback_;
  Evaluate();
  // Leaves alone a playback that was started during the evaluation.
  if (ends && playback_ == playback) Stop();
}

}  // namespace Engine
