/*
 * Draws whole and fractional numbers from one seeded Mersenne Twister, so the order of calls
 * decides what each one gets.
 */
#include "Engine/Services/Random.h"

#include <random>

namespace Engine {

struct Random::Generator : std::mt19937 {
  using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::Range(int min, int max) {
  // The distribution includes both of its ends: `Range(0, 3)` gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(*generator_);
}

float Random::Between(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(*generator_);
}

}  // namespace Engine
