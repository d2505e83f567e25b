/*
 * Looks up services by the exact interface type they were provided under, and throws when there is
 * none.
 */
#include "Engine/Core/Device.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

namespace Engine {

const std::shared_ptr<void>& Device::Find(std::type_index type) const {
  const auto found = services_.find(type);
  if (found == services_.end()) {
    throw std::logic_error("The device has no " + boost::core::demangle(type.name()) + ".");
  }
  return found->second;
}

}  // namespace Engine
