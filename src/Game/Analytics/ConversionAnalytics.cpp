/*
 * Prepares the second analytics back end and sends it first plays of chosen levels.
 */
#include "Game/Analytics/ConversionAnalytics.h"

#include <algorithm>

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Unhandled.h"
#include "Engine/Services/IConversionAnalytics.h"
#include "Game/Analytics/CrashReportingExtensions.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"

namespace Corvel::Multiplication {

Task<> ConversionAnalytics::Initialize() {
  try {
    // Both calls share one try block, so if this one throws, no user id is set.
    Service<IConversionAnalytics>().EnableCollection();
    const std::string installId = co_await CrashReportingExtensions::GetInstallId();
    Service<IConversionAnalytics>().SetUserId(installId);
  } catch (...) {
    Log::Error("[ConversionAnalytics]: {}", Describe(std::current_exception()));
  }
}

void ConversionAnalytics::Levels::LevelStarted(const std::string& levelId, bool isReplay) {
  if (isReplay) return;
  // The list is read at every start, not kept, and an empty one means that no level is sent.
  const auto& tracked = Game::Instance().RemoteConfig().analytics.ConversionLevelsToTrack().Value();
  if (std::ranges::count(tracked, levelId) == 0) return;

  std::string eventName = "level" + levelId;
  // Only the dots go: "2.6" first becomes "level2.6", then "level26".
  std::erase(eventName, '.');
  Service<IConversionAnalytics>().LogEvent(eventName, {});
}

}  // namespace Corvel::Multiplication
