#pragma once

#include <optional>
#include <string>

#include "Engine/Core/TextMap.h"

namespace Platform {

/// The address with these parameters after any that it has. A malformed address is left as it is.
std::string WithQuery(const std::string& url, const Engine::TextMap& query);

/// The scheme in lower case, as "https"; nothing for what is no address.
std::optional<std::string> SchemeOf(const std::string& url);

/// The path that a `file` address names; nothing for any other address.
std::optional<std::string> LocalPathOf(const std::string& url);

}  // namespace Platform
