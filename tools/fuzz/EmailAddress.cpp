/*
 * Tests what the validator accepts against the needs of a mail header and of JSON. Refused input
 * passes at once.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "Game/Infrastructure/Extensions/StringExtensions.h"
#include "fuzz/FuzzedGame.h"

void Fuzz(const std::string& input) {
  if (!Corvel::Infrastructure::StringExtensions::IsValidEmail(input)) return;
  const auto breaksAHeader = [](unsigned char c) {
    // The unsigned type keeps bytes from 128 up from counting as negative and so as control
    // characters.
    return c <= ' ' || std::string_view("<>,;:\"\\").find(c) != std::string::npos;
  };
  Require(std::ranges::none_of(input, breaksAHeader), "an address is safe in a mail's header");
  Require(std::ranges::count(input, '@') == 1, "an address names one host");
  // `dump` throws on text that isn't valid UTF-8, so this checks the encoding too.
  Require(nlohmann::json::parse(nlohmann::json(input).dump()) == input, "an address can be sent as JSON");
}
