/*
 * Photographs the game at the end of each frame while a take runs, with the hand drawn on top, and
 * passes the picture to the encoder. The last picture outlives its take, so that the next one can
 * dissolve from it.
 */
#include "film/Recorder.h"

#include "Engine/Drawing/Painter.h"
#include "Platform/Drawing/Pixel.h"

namespace Film {
namespace {

constexpr float DissolveFrames = 5;
constexpr Platform::Pixel Opaque = 0xff000000;

}  // namespace

Recorder::Recorder(Playtest::Driver& game, VideoEncoder::Format format)
    : game_(game), format_(format), encoder_(format) {}

void Recorder::Take(const std::function<void()>& play) {
  const Hand hand(game_);
  // A copy, because `last_` is overwritten with each frame. It is empty in the first take, which
  // leaves nothing to blend.
  const Frame before = last_;
  int filmed = 0;
  const Engine::Subscription rolling = game_.frameEnded.Subscribe([&] {
    last_ = Photograph(hand);
    // The old picture weighs 0.8, 0.6, 0.4 and 0.2 in the first four frames, and nothing from the
    // fifth on.
    if (const float rest = 1 - static_cast<float>(++filmed) / DissolveFrames; rest > 0) {
      const Platform::Pixel tint = Platform::Premultiplied({1, 1, 1, rest});
      Platform::BlendRow(last_.data(), before.data(), static_cast<int>(before.size()), tint);
    }
    encoder_.Add(last_);
  });
  play();
  frames_ += filmed;
}

Recorder::Frame Recorder::Photograph(const Hand& hand) {
  Engine::DrawList list;
  Engine::Paint(list);
  hand.Draw(list);
  screenshots_.Draw(list, {format_.width, format_.height});
  Frame frame;
  for (int y = 0; y < format_.height; ++y) {
    for (int x = 0; x < format_.width; ++x) frame.push_back(Opaque | screenshots_.PixelAt(x, y));
  }
  return frame;
}

}  // namespace Film
