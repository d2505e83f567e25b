#pragma once

#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "Engine/Core/Slots.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// The base of a component `T` that is made at its first use, on an object of its own that no scene owns.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    return *Lazy([] { return CreateSingleton(); });
  }

 private:
  static Ref<T> CreateSingleton() {
    const std::string qualified = boost::core::demangle(typeid(T).name());
    const std::string name = qualified.substr(qualified.rfind(':') + 1) + " (singleton)";
    return SceneManager::Instance().Stage().AddChild(name)->Add<T>();
  }
};

}  // namespace Corvel::Infrastructure
