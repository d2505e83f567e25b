#pragma once

#include <map>
#include <string>

#include "Engine/Core/Slots.h"
#include "Engine/Scene/Template.h"

namespace Engine {

/// Templates by their address, for code that has no field through which a scene could hand it one.
template <class T>
std::map<std::string, Template<T>>& TemplateCatalogue() {
  return Slot<std::map<std::string, Template<T>>>();
}

}  // namespace Engine
