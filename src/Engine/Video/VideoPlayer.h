#pragma once

#include "Engine/Drawing/Visual.h"
#include "Engine/Video/IVideoDecoder.h"

namespace Engine {

/// Shows a video, as large as fits its object's rectangle. It follows game time, and stays on the last frame.
class VideoPlayer final : public Visual {
 public:
  /// Plays a clip from its start.
  void Play(const VideoClip& clip);
  void Pause() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  /// Both in seconds, and 0 before a clip is played.
  float Time() const { return time_; }
  float Length() const { return stream_ ? stream_->Length() : 0; }

  void Draw(const Appearance& appearance, DrawList& list) override;

 private:
  void Update() override;

  std::unique_ptr<IVideoStream> stream_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace Engine
