#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {

/// An instance of a template that is destroyed however its scope is left: after an error, or when the flow
/// that made it is freed. A dialog that nobody listens to any more would block the screen.
template <class T>
class ScopedInstance final {
 public:
  explicit ScopedInstance(const Template<T>& recipe) : instance_(recipe.Instantiate()) {}
  ScopedInstance(const ScopedInstance&) = delete;
  ScopedInstance& operator=(const ScopedInstance&) = delete;
  ~ScopedInstance() {
    if (instance_) instance_->Owner().Destroy();
  }

  const Ref<T>& operator->() const { return instance_; }

 private:
  Ref<T> instance_;
};

}  // namespace Engine
