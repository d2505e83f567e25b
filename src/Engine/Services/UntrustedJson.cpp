/*
 * Checks the depth while parsing, so text nested beyond the limit is refused before a complete
 * value exists.
 */
#include "Engine/Services/UntrustedJson.h"

#include <nlohmann/json.hpp>

namespace Engine {

Json ParseUntrustedJson(std::string_view text) {
  constexpr int MaxDepth = 32;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth) throw std::runtime_error("The JSON text is nested too deeply.");
    return true;
  });
}

}  // namespace Engine
