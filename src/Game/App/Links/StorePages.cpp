/*
 * Joins an id to the address form of each store. Ids go in exactly as given, so they must already
 * be fit for a URL.
 */
#include "Game/App/Links/StorePages.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"

namespace Corvel::App::StorePages {

std::string AppStore(const std::string& numericId) {
  // The setting is a bare host, since the scheme is put before it here.
  return "itms-apps://" + Service<BuildSettings>().Get("appStoreHost") + "/app/" + numericId;
}

std::string GooglePlay(const std::string& packageId) {
  return "market://details?id=" + packageId;
}

std::string Amazon(const std::string& packageId) {
  // Unlike the App Store's host, this setting must bring its own scheme, and it must not end in a
  // slash.
  return Service<BuildSettings>().Get("amazonStoreUrl") + "/gp/mas/dl/android?p=" + packageId;
}

std::string Huawei(const std::string& packageId) {
  return "appmarket://details?id=" + packageId;
}

std::string Samsung(const std::string& packageId) {
  return "samsungapps://ProductDetail/" + packageId;
}

std::string SamsungRating(const std::string& packageId) {
  return Service<BuildSettings>().Get("samsungStoreUrl") + "/appquery/AppRating.as?appId=" + packageId;
}

}  // namespace Corvel::App::StorePages
