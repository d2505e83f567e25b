/*
 * Turns a game and the build's store into a download address. The game picks a function; there the
 * store picks both the setting that holds the id and the address form that carries it. A pair
 * without a page throws instead of returning an empty address.
 */
#include "Game/App/Promotions/TarnwellApp.h"

#include <fmt/core.h>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Game/App/Links/StorePages.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"

namespace Corvel::App::TarnwellAppsExtensions {
namespace {

const std::string& Id(const std::string& setting) {
  return Service<BuildSettings>().Get(setting);
}

// Returned rather than thrown, so that the throw stands in the caller and visibly ends its default
// branch.
std::runtime_error NotSoldHere(std::string_view function) {
  return std::runtime_error(
      fmt::format("[{}]: unsupported '{}' game build type.", function, NameOf(AppBuildSettings::Store())));
}

}  // namespace

std::string GetDownloadPageLink(TarnwellApp app) {
  switch (app) {
    case TarnwellApp::Yarrowdale:
      return GetYarrowdalesAppLink();
    case TarnwellApp::Fernhollow:
      return GetFernhollowAppLink();
  }
  // Reached only by a value outside the enum, or by a game added there without a case here.
  throw std::runtime_error(fmt::format("App {0} is not supported!", NameOf(app)));
}

std::string GetYarrowdalesAppLink() {
  switch (AppBuildSettings::Store()) {
    // Each App Store edition has an id setting of its own, while the other stores share the
    // package id and differ only in the form of the address.
    case Store::AppStore:
      return StorePages::AppStore(Id("yarrowdaleAppStoreId"));
    case Store::AppStoreChina:
      return StorePages::AppStore(Id("yarrowdaleAppStoreChinaId"));
    case Store::AppStoreArabic:
      return StorePages::AppStore(Id("yarrowdaleAppStoreArabicId"));
    case Store::GooglePlay:
      return StorePages::GooglePlay(Id("yarrowdalePackageId"));
    case Store::Amazon:
      return StorePages::Amazon(Id("yarrowdalePackageId"));
    case Store::Huawei:
      return StorePages::Huawei(Id("yarrowdalePackageId"));
    case Store::Samsung:
      return StorePages::Samsung(Id("yarrowdalePackageId"));
    default:
      throw NotSoldHere("GetYarrowdalesAppLink");
  }
}

std::string GetFernhollowAppLink() {
  switch (AppBuildSettings::Store()) {
    case Store::AppStore:
      return StorePages::AppStore(Id("fernhollowAppStoreId"));
    case Store::AppStoreChina:
      return StorePages::AppStore(Id("fernhollowAppStoreChinaId"));
    case Store::GooglePlay:
      return StorePages::GooglePlay(Id("fernhollowPackageId"));
    // Fewer stores are served than for Yarrowdale: builds for the Arabic App Store, Amazon, Huawei
    // and Samsung end here and throw.
    default:
      throw NotSoldHere("GetFernhollowAppLink");
  }
}

}  // namespace Corvel::App::TarnwellAppsExtensions
