/*
 * Turns build versions into text and a single integer, and back. Parsing cuts the dotted text from
 * the left, one number per call, and any piece that is not wholly an integer throws. The integer
 * form gives each field two decimal digits.
 */
#include "Game/Infrastructure/Build/BuildVersion.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace Corvel::Infrastructure {
namespace {

int ParseNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument(fmt::format("'{}' is not a number of a version.", text));
  }
  return number;
}

// Cuts the first number and its dot off `dotted`. After the last number the view is left empty, so
// a further call finds no digits and throws.
int TakeNumber(std::string_view& dotted) {
  const std::string_view first = dotted.substr(0, dotted.find('.'));
  dotted.remove_prefix(std::min(first.size() + 1, dotted.size()));
  return ParseNumber(first);
}

}  // namespace

BuildVersion BuildVersion::Parse(std::string_view bundleVersion, std::string_view buildNumber) {
  // Braces evaluate their items from left to right, which the three calls need, as each one
  // shortens the same view.
  return {TakeNumber(bundleVersion), TakeNumber(bundleVersion), TakeNumber(bundleVersion),
          ParseNumber(buildNumber)};
}

BuildVersion BuildVersion::FromVersionCode(int versionCode) {
  // For 3'020'001 the unit 10'000 gives 302, and the remainder by 100 is minor 2.
  const auto field = [versionCode](int unit) { return versionCode / unit % 100; };
  return {field(1'000'000), field(10'000), field(100), field(1)};
}

int BuildVersion::VersionCode() const {
  return static_cast<int>(major * 1'000'000LL + minor * 10'000LL + patch * 100LL + buildNumber);
}

std::string BuildVersion::ToString() const {
  return fmt::format("{}.{}.{}.{}", major, minor, patch, buildNumber);
}

}  // namespace Corvel::Infrastructure
