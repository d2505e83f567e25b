#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// The home of all process-wide state. The running application owns the one instance, so quitting it and
/// starting another leaves nothing behind. Slots are made on first use and freed in the reverse order.
class Slots final {
 public:
  Slots();
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;
  ~Slots();

  static Slots& Current();
  static std::size_t NewKey();

  void* Find(std::size_t key) const { return key < byKey_.size() ? byKey_[key] : nullptr; }
  void* Keep(std::size_t key, std::shared_ptr<void> value);

 private:
  std::vector<void*> byKey_;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> inOrderMade_;
};

/// What the lambda `make` returns, made once in each application. Every lambda has a slot of its own:
///
///     PlayerStatistics& Statistics() { return Lazy([] { return PlayerStatistics::Load(); }); }
template <class Make>
  requires std::is_class_v<Make>
auto& Lazy(Make make) {
  using T = decltype(make());
  static const std::size_t key = Slots::NewKey();
  Slots& slots = Slots::Current();
  void* value = slots.Find(key);
  if (value == nullptr) value = slots.Keep(key, std::shared_ptr<T>(new T(make())));
  return *static_cast<T*>(value);
}

/// The application's one default-constructed `T`.
template <class T>
T& Slot() {
  return Lazy([] { return T(); });
}

}  // namespace Engine
