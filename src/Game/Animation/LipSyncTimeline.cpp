/*
 * Reads the mouth cues of a line from JSON and checks them on the way. Missing fields, wrong
 * types, unknown shapes and cues out of order all end in an `AssetError` for that file.
 */
#include "Game/Animation/LipSyncTimeline.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Corvel::Infrastructure {

std::string MouthCue::ToString() const {
  return fmt::format("[{0}]: {1}-{2}", NameOf(value), start, end);
}

LipSyncTimeline LipSyncTimeline::Load(const std::string& name) {
  const std::string file = "speech/" + name + ".json";
  const Json json = Service<Assets>().ReadJson(file);
  LipSyncTimeline timeline;
  try {
    timeline.metadata.duration = json.at("metadata").at("duration");
    for (const Json& cue : json.at("mouthCues")) {
      const auto shape = EnumNamed<MouthShape>(cue.at("value").get<std::string>());
      if (!shape) throw AssetError(file, "there is no mouth shape " + cue.at("value").dump());
      timeline.mouthCues.push_back({cue.at("start"), cue.at("end"), *shape});
    }
  } catch (const Json::exception& error) {
    throw AssetError(file, error.what());
  }
  // Equal starts pass: 0, 0.4, 0.4 is accepted, while 0.4, 0.2 is refused. An empty list counts as
  // sorted.
  if (!std::ranges::is_sorted(timeline.mouthCues, {}, &MouthCue::start)) {
    throw AssetError(file, "the cues are not in time order");
  }
  return timeline;
}

}  // namespace Corvel::Infrastructure
