/*
 * Rewrites an address by its prefix and passes the result to the wrapped opener. Table entries are
 * tried first, then the App Store form, and what matches neither goes through unchanged.
 */
#include "Platform/System/WebStoreUrlOpener.h"

#include <string_view>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"

namespace Platform {
namespace {

struct StorePage {
  /// Up to the app's id, which ends the address.
  std::string_view phonePrefix;
  const char* baseSetting;
  std::string_view webPath;
};

constexpr StorePage Pages[] = {{"market://details?id=", "googlePlayStoreUrl", "/store/apps/details?id="},
                               {"appmarket://details?id=", "huaweiStoreUrl", "/app/detail?id="},
                               {"samsungapps://ProductDetail/", "galaxyStoreUrl", "/detail/"}};

/// An App Store address names its host, which serves the web page too.
constexpr std::string_view AppStoreScheme = "itms-apps://";
constexpr std::string_view AppStorePath = "/app/";

std::string Base(const char* setting) {
  return Engine::Service<Engine::BuildSettings>().Get(setting);
}

std::string WebPageFor(const std::string& url) {
  for (const auto& [phonePrefix, baseSetting, webPath] : Pages) {
    if (url.starts_with(phonePrefix)) {
      return Base(baseSetting) + std::string(webPath) + url.substr(phonePrefix.size());
    }
  }
  // The search starts behind the scheme. In an address shorter than that it finds nothing, so no
  // length check is needed first.
  if (const auto path = url.find(AppStorePath, AppStoreScheme.size());
      url.starts_with(AppStoreScheme) && path != std::string::npos) {
    const std::string host = url.substr(AppStoreScheme.size(), path - AppStoreScheme.size());
    return "https://" + host + "/app/id" + url.substr(path + AppStorePath.size());
  }
  return url;
}

}  // namespace

void WebStoreUrlOpener::Open(const std::string& url) {
  opener_->Open(WebPageFor(url));
}

}  // namespace Platform
