#pragma once

#include "Game/App/Rating/RequestOutcomes.h"
#include "Game/Infrastructure/Components/Singleton.h"
#include "Game/Infrastructure/Dialogs/OkCancelModalDialog.h"
#include "Game/Infrastructure/Variables/Variable.h"

// The ways of asking for a rating.
namespace Tarnwell::Areas {

class IRateUsComponent {
 public:
  virtual ~IRateUsComponent() = default;
  virtual Task<RateUsRequestResult> RequestReviewIfRequiredAsync() = 0;
};

/// The store's own prompt. `NativeOk` says only that it ran: the store decides whether anything is shown.
class GooglePlayRateUsComponent final : public Singleton<GooglePlayRateUsComponent>, public IRateUsComponent {
 public:
  Task<RateUsRequestResult> RequestReviewIfRequiredAsync() override;
};

class UnsupportedStoreRateUsComponent final : public Singleton<UnsupportedStoreRateUsComponent>,
                                              public IRateUsComponent {
 public:
  Task<RateUsRequestResult> RequestReviewIfRequiredAsync() override;
};

/// The game's own dialog, whose OK opens the store's review page.
class CustomRateUsDialog final : public Component, public IRateUsComponent {
 public:
  Ref<OkCancelModalDialog> dialog;
  Ref<GlobalBoolVariable> appWasRatedVariable;

  /// Not once the user has said yes to it.
  Task<RateUsRequestResult> RequestReviewIfRequiredAsync() override;
  Task<RateUsRequestResult> RequestReviewAsync();
};

}  // namespace Tarnwell::Areas
