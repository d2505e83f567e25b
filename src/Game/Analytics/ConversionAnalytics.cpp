#include "Game/Analytics/ConversionAnalytics.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Unhandled.h"
#include "Engine/Services/IConversionAnalytics.h"
#include "Game/Analytics/CrashReportingExtensions.h"

namespace Corvel::Multiplication {

Task<> ConversionAnalytics::Initialize() {
  try {
    Service<IConversionAnalytics>().EnableCollection();
    const std::string installId = co_await CrashReportingExtensions::GetInstallId();
    Service<IConversionAnalytics>().SetUserId(installId);
  } catch (...) {
    Log::Error("[ConversionAnalytics]: {}", Describe(std::current_exception()));
  }
}

}  // namespace Corvel::Multiplication
