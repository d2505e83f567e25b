#include "Game/Configuration/RemoteConfig.h"

#include <boost/algorithm/string/finder.hpp>
#include <boost/algorithm/string/iter_find.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"

namespace Corvel::Multiplication {

BetaClubRemoteConfig::BetaClubRemoteConfig()
    : apiServiceUrl("BetaTesters.ApiEndpoint", Service<BuildSettings>().Get("betaServiceUrl")) {}

std::vector<std::string> AnalyticsRemoteConfig::ConversionLevelsToTrack() const {
  std::vector<std::string> levelIds;
  boost::iter_split(levelIds, conversionLevelsToTrackAsString.Value(), boost::first_finder(", "));
  return levelIds;
}

}  // namespace Corvel::Multiplication
