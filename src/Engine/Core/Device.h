#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "Engine/Core/Slots.h"

namespace Engine {

/// The services that an application is handed, each under the interface that the game asks for.
class Device final {
 public:
  /// Adds a service, or replaces the one provided before.
  template <class Interface>
  void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    services_[typeid(Interface)] = std::move(service);
  }

  /// Makes a service and provides it: `device.Make<IHttpClient, CurlHttpClient>()`.
  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Make(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Provide<Interface>(service);
    return *service;
  }

  template <class Interface>
  Interface& Get() const {
    return *static_cast<Interface*>(Find(typeid(Interface)).get());
  }

  /// For a service that is going to be wrapped by its replacement.
  template <class Interface>
  std::shared_ptr<Interface> Share() const {
    return std::static_pointer_cast<Interface>(Find(typeid(Interface)));
  }

 private:
  const std::shared_ptr<void>& Find(std::type_index type) const;

  std::map<std::type_index, std::shared_ptr<void>> services_;
};

/// A service of the running application's device.
template <class Interface>
Interface& Service() {
  return Slot<Device>().Get<Interface>();
}

}  // namespace Engine
