#pragma once

#include <string_view>
#include <vector>

#include "Engine/Locale/Locale.h"

namespace Engine {

/// For each UTF-16 unit of a paragraph, whether the locale's rules let a new line begin there.
std::vector<bool> FindLineBreaks(std::u16string_view paragraph, const Locale& locale);

}  // namespace Engine
