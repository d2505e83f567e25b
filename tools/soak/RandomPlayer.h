#pragma once

#include <deque>
#include <string>

#include "playtest/Traveller.h"

namespace Soak {

/// Plays like a toddler with an older sibling: mostly at random, but now and then sensibly, so that it gets
/// everywhere. The seed decides every move, and the build, device and save that they are made on.
class RandomPlayer final : public Playtest::Traveller {
 public:
  explicit RandomPlayer(std::uint32_t seed);

  /// Throws at the first error that the game logs, and at a screen from which it finds no way on.
  void Play(double seconds);

  /// For whoever has to find out what went wrong.
  std::string Setting() const;
  const std::deque<std::string>& LastMoves() const { return lastMoves_; }
  /// The seconds spent in each scene.
  std::map<std::string, double> timeSpent;

 private:
  struct Move {
    const char* name;
    int weight;
    void (RandomPlayer::*make)();
  };

  const Move& AnyMove();
  void Make(const Move& move);
  void RequireNoErrors() const;

  void TapTarget();
  void DoubleTap();
  void TapTwoTargets();
  void TapAnywhere() { game->Tap(AnyPixel()); }
  void Hold();
  void Drag();
  void Dawdle() { game->Wait(chance_.Between(0, 3)); }
  void Type();
  void Resize();
  void Interrupt() { game->Interrupt(); }
  void Back() { game->Back(); }
  void Restart() { game->Restart(); }
  void PlaySensibly();
  void PassGate();

  Engine::Vec2 AnyPixel();
  Engine::Vec2 AnyTarget();

  Playtest::TemporaryFolder folder_;
  Playtest::Options options_;
  std::deque<std::string> lastMoves_;
};

}  // namespace Soak
