#pragma once

#include "playtest/Chance.h"
#include "playtest/Proofreader.h"
#include "playtest/Pupil.h"

namespace Playtest {

/// A pupil who finds the way alone, from any screen, by nothing but what `look` shows and the name of the
/// scene. It always heads for the furthest level that is open.
class Traveller : public Pupil {
 public:
  explicit Traveller(std::uint32_t seed = 1) : chance_(seed) {}

  /// Takes one look, and does one thing that leads on, or waits a moment when nothing does.
  void MoveOn();
  /// Moves on until the next scene has come. Throws when it finds no way there.
  void LeaveScene();

  /// The errors and the reported exceptions so far.
  std::vector<std::string> Faults() const;
  bool IsInLevel() const { return game->Scene().starts_with("level"); }

  float shareOfMistakes = 0.15F;
  Proofreader proofreader;

 protected:
  bool Happens(float probability) { return chance_.Between(0, 1) < probability; }

  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    return Playtest::AnyOf(chance_, choices);
  }

  Engine::Random chance_;

 private:
  bool DoTheObvious(const Sight& sight);
  std::vector<SeenTarget> WaysOn(const Sight& sight) const;
  void TryAnything(Sight sight);
  void StartFurthestLevel();

  int idleGlances_ = 0;
};

}  // namespace Playtest
