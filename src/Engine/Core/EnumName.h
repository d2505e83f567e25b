#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>

namespace Engine {

/// The member name of a value of an enumeration declared with `BOOST_DEFINE_ENUM_CLASS`, or else its number.
template <class Enum>
std::string NameOf(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name != nullptr ? name : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
    if (name == member.name) found = member.value;
  });
  return found;
}

}  // namespace Engine
