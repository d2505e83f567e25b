#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/EnumName.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(StoreReviewError, None, NotAvailable, RequestFailed, LaunchFailed)

/// The store's own rating prompt, which is first requested and then launched. Even without an error it is
/// the store that decides whether anything is shown.
class IStoreReview {
 public:
  virtual ~IStoreReview() = default;

  virtual Task<StoreReviewError> RequestReviewFlow() = 0;
  virtual Task<StoreReviewError> LaunchReviewFlow() = 0;
};

}  // namespace Engine
