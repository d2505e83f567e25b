#pragma once

#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// A value as analytics spells it, in any language: "True", "12.5", a member's name.
template <class T>
std::string PropertyText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return NameOf(value);
  } else {
    return fmt::format("{}", value);
  }
}

}  // namespace Corvel::Multiplication
