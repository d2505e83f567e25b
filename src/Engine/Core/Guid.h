#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A random GUID in lower case, as 8-4-4-4-12 digits. It does not draw on the game's `Random`: it has to be
/// unique even between runs that share a seed.
std::string NewGuid();
bool IsGuid(std::string_view text);

}  // namespace Engine
