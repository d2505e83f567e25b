/*
 * Sends the player to the game's own page in the store that the build was made for.
 */
#include "Game/App/Rating/AppRating.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/App/Links/StorePages.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"

namespace Tarnwell::Areas::AppRating {

void OpenAppReviewPageInStoreApp() {
  const Store store = AppBuildSettings::Store();
  // App Store builds leave here quietly: nothing is opened or logged.
  if (StoreExtensions::IsAppstoreGroup(store)) return;

  const std::string id = AppBuildSettings::ApplicationIdentifier();
  IUrlOpener& opener = Service<IUrlOpener>();
  switch (store) {
    case Store::GooglePlay:
      return opener.Open(StorePages::GooglePlay(id));
    case Store::Amazon:
      return opener.Open(StorePages::Amazon(id));
    case Store::Huawei:
      return opener.Open(StorePages::Huawei(id));
    case Store::Samsung:
      // Samsung has an address just for ratings; the other stores get the same page as a download
      // link.
      return opener.Open(StorePages::SamsungRating(id));
    default:
      // Only logged, so an unknown store leaves the tap without effect instead of throwing.
      Log::Error("[ParentsSectionLinkOpener]: unsupported game build type.");
  }
}

}  // namespace Tarnwell::Areas::AppRating
