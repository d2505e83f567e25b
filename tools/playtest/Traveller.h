#pragma once

#include "Engine/Services/Random.h"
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

  bool IsInLevel() const { return game->Scene().starts_with("Level"); }

  float shareOfMistakes = 0.15F;
  Proofreader proofreader;

 protected:
  bool Happens(float probability) { return chance_.Between(0, 1) < probability; }

  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    return choices.at(static_cast<std::size_t>(chance_.Range(0, static_cast<int>(choices.size()))));
  }

  Engine::Random chance_;

 private:
  std::vector<SeenTarget> WaysOn(const Sight& sight) const;
  void StartFurthestLevel();
};

}  // namespace Playtest
