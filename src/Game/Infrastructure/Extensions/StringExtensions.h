#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

// Texts are UTF-8, and a character is a code point.

namespace Corvel::Infrastructure::StringExtensions {

/// By the rules of the selected locale. Throws `std::invalid_argument` for an empty text.
std::string FirstCharToUpper(std::string_view input);

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view target, std::string_view separator);
std::vector<std::string> SplitByLength(std::string_view target, int maxLength);

/// A bare address, "name@host": no display name, comment, quoting or blanks.
bool IsValidEmail(std::string_view email);

bool EqualsIgnoringCase(std::string_view first, std::string_view second);

/// Ignores case. Throws `std::invalid_argument` for a name that no member has.
template <class Enum>
Enum ToEnum(std::string_view value) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
    if (EqualsIgnoringCase(value, member.name)) found = member.value;
  });
  if (!found) throw std::invalid_argument("There is no member '" + std::string(value) + "'.");
  return *found;
}

}  // namespace Corvel::Infrastructure::StringExtensions
