#pragma once

#include <functional>
#include <vector>

#include "film/Hand.h"
#include "film/VideoEncoder.h"
#include "playtest/Driver.h"

namespace Film {

/// Films the game, with a hand that shows every touch. Each take dissolves into the next, so whatever is
/// played between two takes is cut out.
class Recorder final {
 public:
  /// The game must run at the size and the frame rate of the format.
  Recorder(Playtest::Driver& game, VideoEncoder::Format format);

  /// Films what the game does while `play` runs.
  void Take(const std::function<void()>& play);
  /// The bytes of the video file.
  std::string Finish() { return encoder_.Finish(); }
  float Seconds() const { return static_cast<float>(frames_) / static_cast<float>(format_.framesPerSecond); }

 private:
  using Frame = std::vector<std::uint32_t>;

  Frame Photograph(const Hand& hand);

  Playtest::Driver& game_;
  VideoEncoder::Format format_;
  VideoEncoder encoder_;
  Platform::Screenshots screenshots_;
  Frame last_;
  int frames_ = 0;
};

}  // namespace Film
