#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// Keeps one or more subscriptions going, and ends them when it is cleared, replaced or destroyed.
class [[nodiscard]] Subscription final {
 public:
  Subscription();
  explicit Subscription(std::function<void()> end);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void operator+=(Subscription other);
  void Clear();

 private:
  std::vector<std::function<void()>> ends_;
};

}  // namespace Engine
