#include "Game/Configuration/RemoteConfig.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"

namespace Corvel::Multiplication {

BetaClubRemoteConfig::BetaClubRemoteConfig()
    : apiServiceUrl("BetaTesters.ApiEndpoint", Service<BuildSettings>().Get("betaServiceUrl")) {}

std::vector<std::string> AnalyticsRemoteConfig::ConversionLevelsToTrack() const {
  return StringExtensions::Split(conversionLevelsToTrackAsString.Value(), ", ");
}

}  // namespace Corvel::Multiplication
