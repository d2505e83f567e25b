/*
 * Asks the device's texture format service about ASTC when the component starts and reports the
 * answer.
 */
#include "Game/App/Development/ASTCSupportDetector.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/ITextureFormatDetector.h"
#include "Game/Analytics/AppAnalytics.h"

namespace Corvel::App {

Task<> ASTCSupportDetector::RequestASTCSupportDetection() {
  // The task is spawned without anyone awaiting it, so errors end here, including any from the
  // report itself.
  try {
    const bool supported = co_await Service<ITextureFormatDetector>().DetectAstcSupport();
    AppAnalytics::Workflow::LogInformation(
        fmt::format("Is ASTC supported: {0}", supported ? "True" : "False"), "ASTCSupportDetector");
  } catch (const std::exception& error) {
    Log::Info("{}", error.what());
  }
}

}  // namespace Corvel::App
