/*
 * Keeps a record of each clip played in place of making sound. Play queues the record and shares
 * it with the voice it returns, which writes gain, pause and stop into it for Latest to show.
 * Shared ownership lets the queue and the voice let go in either order.
 */
#include "Platform/Headless/SilentAudioDevice.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Async/FrameLoop.h"

namespace Platform {
namespace {

using Playback = SilentAudioDevice::Playback;

constexpr std::size_t Remembered = 256;

class SilentVoice final : public Engine::IVoice {
 public:
  explicit SilentVoice(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}
  ~SilentVoice() override { playback_->stopped = true; }

  void SetGain(float gain) override { playback_->gain = gain; }
  void SetPaused(bool paused) override { playback_->paused = paused; }

  bool HasEnded() const override {
    return !playback_->loop && !playback_->paused && Engine::Frames().unscaledTime >= end_;
  }

 private:
  std::shared_ptr<Playback> playback_;
  double end_ = Engine::Frames().unscaledTime + 1;
};

}  // namespace

std::unique_ptr<Engine::IVoice> SilentAudioDevice::Play(const Engine::AudioClip& clip, bool loop,
                                                        float gain) {
  if (recent_.size() == Remembered) recent_.pop_front();
  recent_.push_back(std::make_shared<Playback>(Playback{clip.Name(), loop, gain}));
  // Capped like the queue, or TakePlayed would index before its start: after 300 plays only the
  // latest 256 names come back.
  untaken_ = std::min(untaken_ + 1, Remembered);
  return std::make_unique<SilentVoice>(recent_.back());
}

std::vector<std::string> SilentAudioDevice::TakePlayed() {
  std::vector<std::string> clips;
  // Oldest first: with five records and two untaken, it reads indexes 3 and 4.
  for (; untaken_ > 0; --untaken_) clips.push_back(recent_[recent_.size() - untaken_]->clip);
  return clips;
}

const Playback& SilentAudioDevice::Latest(const std::string& clip) const {
  // Searches from the newest back, so a repeated clip yields its last playing.
  const auto found = std::ranges::find(recent_.rbegin(), recent_.rend(), clip, &Playback::clip);
  if (found == recent_.rend()) throw std::out_of_range(clip + " was not played");
  return **found;
}

}  // namespace Platform
