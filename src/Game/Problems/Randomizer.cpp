#include "Game/Problems/Randomizer.h"

#include <utility>

#include "Engine/Core/Device.h"
#include "Engine/Services/Random.h"

namespace Corvel::Multiplication {
namespace {

IRandomizer*& CurrentRandomizer() {
  return Lazy([] { return &Randomizer::Default(); });
}

}  // namespace

int EngineRandomizer::Range(int min, int maxExclusive) {
  return Service<Random>().Range(min, maxExclusive);
}

IRandomizer& Randomizer::Default() {
  return Slot<EngineRandomizer>();
}

IRandomizer& Randomizer::Current() {
  return *CurrentRandomizer();
}

RandomizerContext::RandomizerContext(IRandomizer& randomizer)
    : previous_(std::exchange(CurrentRandomizer(), &randomizer)) {}

RandomizerContext::~RandomizerContext() {
  CurrentRandomizer() = previous_;
}

}  // namespace Corvel::Multiplication
