/*
 * Fills a device with the services that a desktop can offer, choosing the implementation behind
 * each engine interface. The order matters at the start: the folder lock comes before anything
 * that writes to the folder, and BuildSettings must already be in the device.
 */
#include "Platform/DesktopServices.h"

#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Platform/Network/CurlHttpClient.h"
#include "Platform/Network/DocumentCloudServices.h"
#include "Platform/Network/SystemReachability.h"
#include "Platform/Reporting/FileAnalytics.h"
#include "Platform/Reporting/FileCrashReporter.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/SodiumCipher.h"
#include "Platform/Storage/SqliteSettingsStorage.h"
#include "Platform/System/NoPhoneServices.h"
#include "Platform/System/SystemLanguage.h"
#include "Platform/System/SystemUrlOpener.h"
#include "Platform/System/SystemWallClock.h"
#include "Platform/System/WebStoreUrlOpener.h"

namespace Platform {

using namespace Engine;

void AddDesktopServices(Device& device, const std::filesystem::path& dataFolder) {
  // Taken first, so a second copy of the game throws here, before it opens the settings database
  // of the first.
  device.Make<DataFolderLock>(dataFolder);
  device.Make<ISettingsStorage, SqliteSettingsStorage>(dataFolder / "settings.sqlite");
  // The key comes from the build settings, so settings written under one key need a build with the
  // same key to be read.
  device.Make<ICipher, SodiumCipher>(device.Get<BuildSettings>().Get("settingsKey"));

  device.Make<IEventAnalytics, FileEventAnalytics>(dataFolder);
  device.Make<IConversionAnalytics, FileConversionAnalytics>(dataFolder);
  device.Make<ICrashReporter, FileCrashReporter>(dataFolder);

  device.Make<INetworkReachability, SystemReachability>();
  device.Make<IHttpClient, CurlHttpClient>();
  device.Make<ICloudServices, DocumentCloudServices>();

  device.Make<IWallClock, SystemWallClock>();
  device.Make<DeviceLanguage>(SystemLanguageTag());
  device.Make<IUrlOpener, WebStoreUrlOpener>(std::make_shared<SystemUrlOpener>());
  // The phone-only interfaces are filled as well, so code shared with phones can ask the device
  // for them here.
  device.Make<IAndroidBridge, NoAndroidBridge>();
  device.Make<IStoreReview, NoStoreReview>();
  device.Make<ITextureFormatDetector, NoTextureFormatDetector>();
}

}  // namespace Platform
