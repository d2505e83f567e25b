/*
 * Holds the remote settings that pick the levels at which a rating is asked for and the dialog
 * used there. The list of levels travels as JSON text: the built-in default is written in the same
 * shape that a configured text must have, so one parser serves both. Parsing happens on each call
 * to LevelsToShowRateUsDialog, so a reloaded text takes effect at the next call.
 */
#include "Game/App/Rating/RatingConfig.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Slots.h"
#include "Engine/Services/UntrustedJson.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"

namespace Tarnwell::Areas {
namespace {

struct RateUsLevelConfigItem {
  const char* levelId;
  RateUsDialogType dialogType;
};

using RateUsLevelConfig = std::vector<RateUsLevelConfigItem>;

// Level 7.1 is listed only for the App Store group. Google Play gets its native flow at 2.1 alone,
// and the remaining stores get the custom dialog throughout.
RateUsLevelConfig DefaultLevels(Store store) {
  using enum RateUsDialogType;
  if (StoreExtensions::IsAppstoreGroup(store)) {
    return {{"2.1", Native}, {"2.6", Native}, {"4.1", Native}, {"7.1", Native}, {"9.1", Native}};
  }
  return {{"2.1", store == Store::GooglePlay ? Native : Custom},
          {"2.6", Custom},
          {"4.1", Custom},
          {"9.1", Custom}};
}

std::string DefaultLevelsAsJson() {
  Json config;
  for (const auto& [levelId, dialogType] : DefaultLevels(AppBuildSettings::Store())) {
    config["LevelConfigs"].push_back({{"LevelId", levelId}, {"DialogType", NameOf(dialogType)}});
  }
  return config.dump();
}

}  // namespace

RatingConfig::RatingConfig()
    : rateUsRateLimit("RateUs.RateLimitInHours", 48),
      levelsToShowRateUsDialogAsString("RateUs.LevelsToShowRateUsDialog3", DefaultLevelsAsJson()) {}

RatingConfig& RatingConfig::Instance() {
  return Slot<RatingConfig>();
}

void RatingConfig::UpdateValuesFromConfig(TextMap& changes) {
  rateUsRateLimit.RealodValueFormConfig(changes);
  levelsToShowRateUsDialogAsString.RealodValueFormConfig(changes);
}

std::map<LevelDescriptor, RateUsDialogType> RatingConfig::LevelsToShowRateUsDialog() const {
  const Json config = ParseUntrustedJson(levelsToShowRateUsDialogAsString.Value());
  std::map<LevelDescriptor, RateUsDialogType> levels;
  for (const Json& item : config.at("LevelConfigs")) {
    const auto level = LevelDescriptor::Parse(item.at("LevelId").get<std::string>());
    const auto type = StringExtensions::ToEnum<RateUsDialogType>(item.at("DialogType").get<std::string>());
    // emplace leaves an existing entry alone and returns false, so a second "2.6" is rejected
    // instead of being silently dropped.
    if (!levels.emplace(level, type).second) {
      throw std::invalid_argument("The level " + level.ToString() + " is listed twice.");
    }
  }
  return levels;
}

}  // namespace Tarnwell::Areas
