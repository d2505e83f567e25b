/*
 * Makes random GUIDs and checks the form of given ones.
 */
#include "Engine/Core/Guid.h"

#include <algorithm>
#include <cctype>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Engine {

std::string NewGuid() {
  return to_string(boost::uuids::random_generator()());
}

bool IsGuid(std::string_view text) {
  constexpr std::string_view Pattern = "00000000-0000-0000-0000-000000000000";
  // Text of any length but 36 fails here too, and upper-case digits pass.
  return std::ranges::equal(text, Pattern, [](unsigned char found, char pattern) {
    return pattern == '-' ? found == '-' : std::isxdigit(found) != 0;
  });
}

}  // namespace Engine
