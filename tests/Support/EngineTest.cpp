/*
 * Assembles a device from mostly headless services and the fixture's recorders, and runs an
 * application on it frame by frame. Restart replaces the application but hands the new one the
 * same storage and recorders, so what was stored or recorded carries over. Frames run only through
 * Step, on which Wait, Build and ReplaceScene rely.
 */
#include "Support/EngineTest.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Services/Assets.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Engine/Services/ICipher.h"
#include "Engine/Services/Random.h"
#include "Platform/AssetsFolder.h"
#include "Platform/Headless/FrameWallClock.h"
#include "Platform/Headless/HeadlessScreen.h"
#include "Platform/Network/CurlHttpClient.h"
#include "Platform/Network/DocumentCloudServices.h"
#include "Platform/System/NoPhoneServices.h"
#include "Platform/Video/TheoraDecoder.h"
#include "Support/LoopbackServer.h"

using namespace Engine;
using namespace Platform;

namespace {

/// Leaves the text readable, so that a test can see both what was stored and that it was encrypted.
class MarkingCipher final : public ICipher {
 public:
  std::string Encrypt(const std::string& text) const override { return mark_ + text; }

  std::optional<std::string> Decrypt(const std::string& encrypted) const override {
    // Text without the mark counts as undecryptable, so "abc" gives nothing while "encrypted:abc"
    // gives "abc".
    if (!encrypted.starts_with(mark_)) return std::nullopt;
    return encrypted.substr(mark_.size());
  }

 private:
  std::string mark_ = "encrypted:";
};

Device TestDevice(std::shared_ptr<ISettingsStorage> storage) {
  Device device;
  device.Make<BuildSettings>(device.Make<Assets>(AssetsFolder()));
  device.Make<Random>(1);
  device.Make<IWallClock, FrameWallClock>();
  device.Make<IScreen, HeadlessScreen>();
  device.Make<IAudioDevice, SilentAudioDevice>();
  device.Make<IVideoDecoder, TheoraDecoder>();
  device.Make<ICipher, MarkingCipher>();
  device.Make<DeviceLanguage>("en");
  // The client is handed the loopback server's own certificate, without which it would refuse that
  // server over https.
  device.Make<IHttpClient, CurlHttpClient>(LoopbackServer::Certificate());
  device.Make<ICloudServices, DocumentCloudServices>();
  device.Make<IAndroidBridge, NoAndroidBridge>();
  device.Make<IStoreReview, NoStoreReview>();
  device.Make<ITextureFormatDetector, NoTextureFormatDetector>();
  device.Provide<ISettingsStorage>(std::move(storage));
  return device;
}

}  // namespace

EngineTest::EngineTest() {
  // Subscribing comes before the first Restart, so that errors logged during start-up are caught
  // too.
  listening_ = Log::Written().Subscribe([this](const LogEntry& entry) {
    log.push_back(entry.message);
    if (entry.IsError()) errors_.push_back(entry.message);
  });
  Restart();
}

EngineTest::~EngineTest() {
  // The application goes first, so that errors logged while it shuts down are still counted by the
  // check.
  application_.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::Restart() {
  Device device = TestDevice(storage);
  device.Provide<IEventAnalytics>(analytics);
  device.Provide<IConversionAnalytics>(conversionAnalytics);
  device.Provide<ICrashReporter>(crashReporter);
  device.Provide<IUrlOpener>(urlOpener);
  device.Provide<INetworkReachability>(network);
  // Emplacing destroys the old application before it constructs the new one, so the two never run
  // side by side.
  application_.emplace(std::move(device));
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) application_->RunFrame(FrameTime);
}

void EngineTest::Wait(float seconds) {
  // Rounds to the nearest frame, since a quotient just under a whole number would lose a frame if
  // cut off: 0.5 seconds are 30 frames.
  Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

Ref<SceneObject> EngineTest::Build(const SceneManager::Builder& build) {
  const auto object = SceneManager::Instance().ActiveRoot().AddChild("Object", build);
  Step();
  return object;
}

void EngineTest::ReplaceScene() {
  SceneManager::Instance().Register({"Blank"}, [](SceneObject&) {});
  SceneManager::Instance().Load({"Blank"});
  Step();
}

SilentAudioDevice& EngineTest::Audio() {
  // Throws std::bad_cast if a test has put another kind of audio device in place.
  return dynamic_cast<SilentAudioDevice&>(Service<IAudioDevice>());
}
