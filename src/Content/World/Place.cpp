/*
 * Reads the places from a JSON file when one is first asked for, and answers later requests from
 * the same map. Points and colours are converted on the way, so a malformed entry fails at that
 * first request, whichever place was wanted.
 */
#include "Content/World/Place.h"

#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Content {
namespace {

constexpr const char* File = "places.json";

Vec2 PointFrom(const Json& pair) {
  return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

/// From "#rrggbb".
Color ColorFrom(const Json& text) {
  const std::string hex = text.get<std::string>();
  std::uint32_t rgb = 0;
  const char* end = hex.data() + hex.size();
  // The length is checked first, which rules out "#fff" and keeps `hex[0]` in range. `from_chars`
  // stops at the first character that is no hex digit, so in "#12x456" it ends at the x, short of
  // `end`, and the text is refused.
  const bool isColor =
      hex.size() == 7 && hex[0] == '#' && std::from_chars(hex.data() + 1, end, rgb, 16).ptr == end;
  if (!isColor) throw AssetError(File, "'" + hex + "' is not a colour");
  return Color::Hex(rgb);
}

/// From ["#top", "#foot"].
Surroundings SurroundingsFrom(const Json& pair) {
  return {ColorFrom(pair.at(0)), ColorFrom(pair.at(1))};
}

std::map<std::string, Place> ReadPlaces() {
  std::map<std::string, Place> places;
  for (const Json& entry : Service<Assets>().ReadJson(File)) {
    // `at` throws when a key is missing, so no place is left half filled.
    Place place{.id = entry.at("id"),
                .stops = entry.at("stops"),
                .monster = PointFrom(entry.at("monster")),
                .beyondMap = SurroundingsFrom(entry.at("beyond").at("map")),
                .beyondScenery = SurroundingsFrom(entry.at("beyond").at("scenery"))};
    for (const Json& knot : entry.at("road")) place.road.push_back(PointFrom(knot));
    // Of two entries with the same id, the later one replaces the earlier.
    places[place.id] = place;
  }
  return places;
}

}  // namespace

const Place& PlaceNamed(const std::string& id) {
  // The map does not change once it is read, so the reference handed out stays valid.
  const auto& places = Lazy([] { return ReadPlaces(); });
  // Checked before the lookup so that the error names the file and the id.
  if (!places.contains(id)) throw AssetError(File, "it has no place '" + id + "'");
  return places.at(id);
}

}  // namespace Content
