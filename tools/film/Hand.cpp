/*
 * Draws a hand and a ripple over a frame, both placed by the time since the last touch. When the
 * driver reaches for a spot, `Touch` sets the moment of contact 0.45 seconds ahead and lets the
 * game run until then. That time is therefore negative while the hand glides and positive while it
 * withdraws.
 */
#include "film/Hand.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Drawing/View.h"

namespace Film {
namespace {

using namespace Engine;

constexpr float GlideSeconds = 0.45F;
constexpr float RippleSeconds = 0.35F;
/// From the middle of the hand's picture.
constexpr Vec2 Fingertip{-25, 62};
/// Out of sight, below the window.
constexpr Vec2 Rest{420, -400};

void Stamp(DrawList& frame, Picture picture, Vec2 pivot, const Affine& transform, float alpha = 1) {
  // Centring the picture on `-pivot` puts the pivot at the origin of the transform, so the
  // fingertip stays in place when the hand is scaled.
  frame.commands.push_back(
      {picture, Rect::Around(-pivot, picture.Size()), transform, {1, 1, 1, alpha}, View::Current().Bounds()});
}

}  // namespace

Hand::Hand(Playtest::Driver& game)
    : game_(game), following_(game.reaching.Subscribe([this](Vec2 pixel) { Touch(pixel); })) {}

void Hand::Draw(DrawList& frame) const {
  const float since = SecondsSinceTouch();
  // Halfway through, the ring has a scale of 0.7 and an opacity of 0.75.
  if (const float spread = since / RippleSeconds; spread >= 0 && spread < 1) {
    Stamp(frame, "ui/ring", {}, Affine::From(to_, 0, Vec2(0.3F + 0.8F * spread)), 1 - spread * spread);
  }
  // The hand shrinks to 1.15 at the touch and is back at 1.4 from 0.14 seconds before or after it.
  const float lift = glm::smoothstep(0.F, 0.14F, std::abs(since));
  Stamp(frame, "ui/hand", Fingertip, Affine::From(Tip(), 0, Vec2(1.15F + 0.25F * lift)));
}

void Hand::Touch(Vec2 pixel) {
  // Must come first, since `Tip` depends on the two values set next. A new glide thus starts
  // wherever the hand is.
  from_ = Tip();
  to_ = View::Current().FromPixels(pixel);
  touchTime_ = Frames().unscaledTime + GlideSeconds;
  game_.Wait(GlideSeconds);
}

Vec2 Hand::Tip() const {
  const float since = SecondsSinceTouch();
  // The hand arrives 0.08 seconds early and stays until 0.25 seconds after the touch.
  if (since < 0) return glm::mix(from_, to_, glm::smoothstep(-GlideSeconds, -0.08F, since));
  return glm::mix(to_, Rest, glm::smoothstep(0.25F, 0.9F, since));
}

float Hand::SecondsSinceTouch() const {
  return static_cast<float>(Frames().unscaledTime - touchTime_);
}

}  // namespace Film
