#pragma once

#include <memory>
#include <optional>
#include <span>

#include "Engine/Async/Task.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

/// `Dying` lasts while an object's last hooks and flows run: it counts as gone, but is still safe to use.
enum class Life { Alive, Dying, Gone };

/// The base of scene objects, components and assets: whatever a `Ref` can point at.
class Object : public FlowOwner {
 public:
  Object();
  virtual ~Object();

  bool IsAlive() const { return *life_ == Life::Alive; }
  /// Cancelled when the object is destroyed.
  CancellationToken DestroyToken() const;

  /// Subscriptions added here last as long as the object, whether it is active or not.
  Subscription untilDestroyed;

 protected:
  /// Ends the lives of objects that go together. Their waits end first, their flows get to finish, and what
  /// is still suspended is then freed. Afterwards only the memory is left to release.
  static void Retire(std::span<Object* const> objects);

  /// The first thing to happen to a dying object.
  virtual void OnRetire() {}

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::Alive);
  mutable std::optional<CancellationSource> destruction_;
};

}  // namespace Engine
