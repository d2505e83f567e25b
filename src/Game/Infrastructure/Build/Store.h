#pragma once

#include <algorithm>
#include <array>

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// The store that a build is sold in.
BOOST_DEFINE_ENUM_CLASS(Store, AppStore, GooglePlay, Amazon, Huawei, Samsung, OneStore, AppStoreChina,
                        AppStoreArabic, AppStoreSchool)

namespace StoreGroups {

inline constexpr std::array AppleAppStores{Store::AppStore, Store::AppStoreChina, Store::AppStoreArabic,
                                           Store::AppStoreSchool};

}  // namespace StoreGroups

namespace StoreExtensions {

constexpr bool IsAppstoreGroup(Store store) {
  return std::ranges::count(StoreGroups::AppleAppStores, store) > 0;
}

}  // namespace StoreExtensions
}  // namespace Corvel::Infrastructure
