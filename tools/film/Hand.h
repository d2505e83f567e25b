#pragma once

#include "Engine/Drawing/DrawList.h"
#include "playtest/Driver.h"

namespace Film {

/// Shows where the player touches. It glides to each spot before the touch lands there, and then withdraws.
class Hand final {
 public:
  explicit Hand(Playtest::Driver& game);

  void Draw(Engine::DrawList& frame) const;

 private:
  void Touch(Engine::Vec2 pixel);
  /// Where the fingertip is in the view.
  Engine::Vec2 Tip() const;
  float SecondsSinceTouch() const;

  Playtest::Driver& game_;
  Engine::Vec2 from_{};
  Engine::Vec2 to_{};
  double touchTime_ = -1000;
  Engine::Subscription following_;
};

}  // namespace Film
