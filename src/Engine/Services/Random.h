#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// The application's source of chance, reached as `Service<Random>()`. A seed repeats its sequence exactly.
class Random final {
 public:
  explicit Random(std::uint32_t seed);
  ~Random();

  /// From `min` up to but excluding `max`; `min` when that range is empty.
  int Range(int min, int max);
  float Between(float min, float max);

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace Engine
