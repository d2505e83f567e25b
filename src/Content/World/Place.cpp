#include "Content/World/Place.h"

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

std::map<std::string, Place> ReadPlaces() {
  std::map<std::string, Place> places;
  for (const Json& entry : Service<Assets>().ReadJson(File)) {
    Place place{.id = entry.at("id"), .stops = entry.at("stops"), .monster = PointFrom(entry.at("monster"))};
    for (const Json& knot : entry.at("road")) place.road.push_back(PointFrom(knot));
    places[place.id] = place;
  }
  return places;
}

}  // namespace

const Place& PlaceNamed(const std::string& id) {
  const auto& places = Lazy([] { return ReadPlaces(); });
  if (!places.contains(id)) throw AssetError(File, "it has no place '" + id + "'");
  return places.at(id);
}

}  // namespace Content
