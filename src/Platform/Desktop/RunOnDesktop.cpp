/*
 * Puts the device together, starts the application on it and drives frames until it stops, turning
 * the outcome into an exit status. DesktopDevice loads and checks the build settings first,
 * because the services added after them read from them. RunFrames then alternates between events,
 * game logic, painting and presenting. The window is shared between the device and RunOnDesktop,
 * so the references handed to the title subscription and the frame loop stay valid while those
 * run.
 */
#include "Platform/Desktop/RunOnDesktop.h"

#include <cstdlib>
#include <random>

#include "Engine/Core/Log.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/Random.h"
#include "Platform/AssetsFolder.h"
#include "Platform/Desktop/Loudspeaker.h"
#include "Platform/Desktop/WindowEvents.h"
#include "Platform/DesktopServices.h"
#include "Platform/ShippedFiles.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Video/TheoraDecoder.h"

using namespace Engine;

namespace Platform {
namespace {

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float LongestFrame = 0.1F;

Device DesktopDevice(std::shared_ptr<Window> window,
                     const std::function<void(const BuildSettings&)>& checkSettings) {
  Device device;
  const auto& settings = device.Make<BuildSettings>(MakeCheckedAssets(device, AssetsFolder()));
  // A throw here leaves before the data folder is locked or the sound opened.
  if (checkSettings) checkSettings(settings);
  device.Make<Random>(std::random_device()());
  AddDesktopServices(device, DefaultDataFolder());
  device.Provide<IScreen>(std::move(window));
  device.Provide<IAudioDevice>(OpenLoudspeaker());
  device.Make<IVideoDecoder, TheoraDecoder>();
  return device;
}

void RunFrames(Application& application, Window& window) {
  DrawList list;
  auto last = std::chrono::steady_clock::now();
  // Events are forwarded before each check of IsRunning, so a quit takes effect without one more
  // frame.
  for (ForwardEvents(window); application.IsRunning(); ForwardEvents(window)) {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(last, now);
    // Time slept in ForwardEvents during a pause counts in `passed` too: after 20 seconds
    // minimised the game advances by 0.1.
    application.RunFrame(std::min(passed.count(), LongestFrame));
    Paint(list);
    window.Present(list);
  }
}

// Sets the title at once, then again on each change of locale. The callback refers to the window,
// so the subscription must end before the window does.
Subscription KeepTitleTranslated(Window& window) {
  const auto translate = [&window] { window.SetTitle(Localization::Instance().Translate("game.title")); };
  translate();
  return Localization::Instance().selectedLocaleChanged.Subscribe(
      [translate](const Locale&) { translate(); });
}

}  // namespace

int RunOnDesktop(const std::function<void(Application&)>& start,
                 const std::function<void(const BuildSettings&)>& check) {
  Subscription echo = Log::EchoToStandardError();
  try {
    const auto window = std::make_shared<Window>();
    Application application(DesktopDevice(window, check));
    // The log has just told why. What follows from it would only bury that line.
    const Subscription quieting = application.failed.Subscribe([&echo] { echo = {}; });
    start(application);
    const Subscription title = KeepTitleTranslated(*window);
    window->Show("icon");
    RunFrames(application, *window);
    return application.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The `failed` handler may have dropped the echo by now, so it is renewed before the error is
    // logged.
    echo = Log::EchoToStandardError();
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Platform
