/*
 * Advances a clock by game time and draws the video frame for that moment, scaled to fit the
 * object.
 */
#include "Engine/Video/VideoPlayer.h"

#include <algorithm>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Device.h"

namespace Engine {

void VideoPlayer::Play(const VideoClip& clip) {
  // If opening throws, nothing has been changed yet, so an earlier clip plays on.
  stream_ = Service<IVideoDecoder>().Open(clip);
  time_ = 0;
  playing_ = true;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ = std::min(time_ + Frames().deltaTime, Length());
  playing_ = time_ < Length();
}

void VideoPlayer::Draw(const Appearance& appearance, DrawList& list) {
  if (!stream_) return;
  const Rect room = Owner().LocalRect();
  const Vec2 scale = room.Size() / stream_->Size();
  // The smaller scale keeps the proportions: a 400 by 400 video in a room of 200 by 100 becomes
  // 100 by 100.
  const Rect fitted = Rect::Around(room.Center(), stream_->Size() * std::min(scale.x, scale.y));
  list.commands.push_back(appearance.Command(stream_->FrameAt(time_), fitted, {}));
}

}  // namespace Engine
