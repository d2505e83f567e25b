/*
 * Collects measurements and answers questions about their order by sorting a copy on each call.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Benchmark {

/// Many measurements of one thing.
class Samples final {
 public:
  void Add(double value) { values_.push_back(static_cast<float>(value)); }

  std::size_t Count() const { return values_.size(); }
  std::size_t CountAbove(double limit) const {
    return std::ranges::count_if(values_, [limit](float value) { return value > limit; });
  }

  double Median() const { return Percentile(50); }
  double Greatest() const { return Percentile(100); }
  /// Throws when there are no samples.
  double Percentile(std::size_t percent) const {
    std::vector<float> sorted = values_;
    std::ranges::sort(sorted);
    // The position is rounded down: of 10 samples the median is at 9 * 50 / 100 = 4, the fifth
    // smallest. With no samples `at` throws.
    return sorted.at((sorted.size() - 1) * percent / 100);
  }

 private:
  std::vector<float> values_;
};

}  // namespace Benchmark
