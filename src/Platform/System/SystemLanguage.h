#pragma once

#include <string>

namespace Platform {

/// The user's first choice of language, as "pt-BR". English where the system names none.
std::string SystemLanguageTag();

}  // namespace Platform
