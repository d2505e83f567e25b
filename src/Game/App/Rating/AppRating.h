#pragma once

#include "Game/Namespaces.h"

namespace Tarnwell::Areas::AppRating {

/// Opens the game's review page in the build's store, where that has one to link to.
void OpenAppReviewPageInStoreApp();

}  // namespace Tarnwell::Areas::AppRating
