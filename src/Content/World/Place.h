#pragma once

#include <string>
#include <vector>

#include "Content/Vocabulary/Theme.h"
#include "Content/World/Surroundings.h"
#include "Engine/Drawing/Picture.h"
#include "Engine/Locale/LocalizedString.h"

namespace Content {

/// Where a section is set: its scenery, its page of the map and its monster.
struct Place {
  std::string id;
  /// On the map: the knots of the road, those of them that levels stand on, and the monster's feet.
  std::vector<Vec2> road;
  std::vector<std::size_t> stops;
  Vec2 monster{};
  /// What a tall window sees carried on above and below the map page and the scenery.
  Surroundings beyondMap;
  Surroundings beyondScenery;

  Picture PictureOf(const std::string& name) const { return "places/" + id + "/" + name; }
  LocalizedString Name() const { return {"place." + id}; }
  LocalizedString MonsterName() const { return {"monster." + id}; }
};

const Place& PlaceNamed(const std::string& id);

}  // namespace Content
