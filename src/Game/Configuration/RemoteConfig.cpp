/*
 * Builds the two groups of remote settings that need more than constant defaults.
 */
#include "Game/Configuration/RemoteConfig.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"

namespace Corvel::Multiplication {

BetaClubRemoteConfig::BetaClubRemoteConfig()
    : apiServiceUrl("BetaTesters.ApiEndpoint", Service<BuildSettings>().Get("betaServiceUrl")) {}

// levelIds_ is declared before following_, so it exists before the handler can write to it.
AnalyticsRemoteConfig::AnalyticsRemoteConfig()
    : following_(conversionLevelsToTrackAsString.Subscribe(
          [this](const std::string& text) { levelIds_.SetValue(StringExtensions::Split(text, ", ")); })) {}

}  // namespace Corvel::Multiplication
