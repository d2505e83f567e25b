#pragma once

#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// The learning model's replaceable source of chance.
class IRandomizer {
 public:
  virtual ~IRandomizer() = default;

  virtual int Range(int min, int maxExclusive) = 0;
  int Range(int maxExclusive) { return Range(0, maxExclusive); }
};

class EngineRandomizer final : public IRandomizer {
 public:
  using IRandomizer::Range;
  int Range(int min, int maxExclusive) override;
};

namespace Randomizer {

IRandomizer& Default();
IRandomizer& Current();
/// The randomizer must live for as long as it is the current one.
void SetCurrent(IRandomizer& randomizer);

}  // namespace Randomizer

/// Makes a randomizer the current one for as long as the context lives.
class [[nodiscard]] RandomizerContext final {
 public:
  static RandomizerContext CreateFor(IRandomizer& randomizer) { return RandomizerContext(randomizer); }

  RandomizerContext(const RandomizerContext&) = delete;
  RandomizerContext& operator=(const RandomizerContext&) = delete;
  ~RandomizerContext();

 private:
  explicit RandomizerContext(IRandomizer& randomizer);

  IRandomizer* previous_;
};

}  // namespace Corvel::Multiplication
