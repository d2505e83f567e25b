/*
 * Puts together the device that a playtest runs on. The build settings come first, with their
 * overrides, then the desktop's services, and then the parts that stand in for a screen, a speaker
 * and the machine's own language and network state. Two small classes note events and addresses in
 * the caller's Happenings. They hold it by reference, so it must outlive the device and whatever
 * application is built on it.
 */
#include "playtest/HeadlessDevice.h"

#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Engine/Services/IEventAnalytics.h"
#include "Engine/Services/INetworkReachability.h"
#include "Engine/Services/IUrlOpener.h"
#include "Engine/Services/Random.h"
#include "Game/Infrastructure/Build/BuildSettingsCheck.h"
#include "Platform/AssetsFolder.h"
#include "Platform/DesktopServices.h"
#include "Platform/Headless/FrameWallClock.h"
#include "Platform/Headless/HeadlessScreen.h"
#include "Platform/Headless/SilentAudioDevice.h"
#include "Platform/ShippedFiles.h"
#include "Platform/System/WebStoreUrlOpener.h"
#include "Platform/Video/TheoraDecoder.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Platform;

// Stands in front of another analytics service: an event is noted first and then passed on
// unchanged, so it stays noted even if the back end throws.
class OverheardAnalytics final : public IEventAnalytics {
 public:
  OverheardAnalytics(std::shared_ptr<IEventAnalytics> backEnd, Happenings& happenings)
      : backEnd_(std::move(backEnd)), happenings_(happenings) {}

  void TrackEvent(const std::string& name, const TextMap& properties) override {
    happenings_.events.push_back({name, properties});
    backEnd_->TrackEvent(name, properties);
  }

 private:
  std::shared_ptr<IEventAnalytics> backEnd_;
  Happenings& happenings_;
};

class NotingUrlOpener final : public IUrlOpener {
 public:
  explicit NotingUrlOpener(Happenings& happenings) : happenings_(happenings) {}

  // The address is only noted, so a playtest never brings up a browser.
  void Open(const std::string& url) override { happenings_.urls.push_back(url); }

 private:
  Happenings& happenings_;
};

/// The same on every machine, whatever network that has.
class FixedReachability final : public INetworkReachability {
 public:
  explicit FixedReachability(bool reachable) : reachable_(reachable) {}

  bool IsReachable() const override { return reachable_; }

 private:
  bool reachable_;
};

}  // namespace

Device HeadlessDevice(const Options& options, Happenings& happenings) {
  Device device;
  auto& settings = device.Make<BuildSettings>(
      MakeCheckedAssets(device, options.assets.empty() ? AssetsFolder() : options.assets));
  // Overrides go in before the check below, so that it judges the values the game will run with.
  for (const auto& [name, value] : options.settings) settings.Override(name, value);
  Corvel::Infrastructure::CheckBuildSettings(settings);
  AddDesktopServices(device, options.data);

  // The seed comes from the options and not from the clock, so that a run can be repeated with the
  // same draws.
  device.Make<Random>(options.seed);
  device.Make<IWallClock, FrameWallClock>();
  device.Make<IScreen, HeadlessScreen>().size = options.size;
  device.Make<IAudioDevice, SilentAudioDevice>();
  device.Make<IVideoDecoder, TheoraDecoder>();
  device.Make<DeviceLanguage>(options.language);
  device.Make<INetworkReachability, FixedReachability>(!options.offline);
  // Share is evaluated before Make is called, so the wrapper gets the analytics registered so far
  // and then takes their place. This must therefore stay below AddDesktopServices.
  device.Make<IEventAnalytics, OverheardAnalytics>(device.Share<IEventAnalytics>(), happenings);
  // Noted as the desktop hands them to the system.
  device.Make<IUrlOpener, WebStoreUrlOpener>(std::make_shared<NotingUrlOpener>(happenings));
  return device;
}

}  // namespace Playtest
