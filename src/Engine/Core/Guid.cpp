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
  return std::ranges::equal(text, EmptyGuid, [](unsigned char found, char pattern) {
    return pattern == '-' ? found == '-' : std::isxdigit(found) != 0;
  });
}

}  // namespace Engine
