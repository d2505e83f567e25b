/*
 * Keeps one shared pointer to the current randomizer, which starts at the engine's. Nested
 * contexts must end in reverse order, since each puts back the one it found.
 */
#include "Game/Problems/Randomizer.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/Random.h"

namespace Corvel::Multiplication {
namespace {

// Returns a reference to the pointer itself, so that SetCurrent can assign through it.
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

void Randomizer::SetCurrent(IRandomizer& randomizer) {
  CurrentRandomizer() = &randomizer;
}

RandomizerContext::RandomizerContext(IRandomizer& randomizer) : previous_(&Randomizer::Current()) {
  Randomizer::SetCurrent(randomizer);
}

RandomizerContext::~RandomizerContext() {
  Randomizer::SetCurrent(*previous_);
}

}  // namespace Corvel::Multiplication
