#pragma once

#include <string>

#include "Engine/Scene/Template.h"
#include "Game/App/Rating/RateUsComponents.h"

namespace Tarnwell::Areas {

/// Asks for a rating when it starts at one of the levels that `RatingConfig` lists. A stored mark, which only
/// grows, sees to it that each of them asks at most once.
class RateUs final : public Component {
 public:
  /// Held a section's number, in older versions.
  static constexpr const char* OldProgressSettingKey = "RateUs.SectionId";
  static constexpr const char* NewProgressSettingKey = "RateUs.Progress";

  Template<CustomRateUsDialog> customRateUsDialogTemplate;

  Task<> RequestReviewIfRequired();
  Task<> RequestReview(RateUsDialogType dialogType, std::string context);

  static IRateUsComponent& GetSystemRateUsComponent();

 private:
  void Start() override { Spawn(CheckAndReportErrors()); }
  Task<> CheckAndReportErrors();
  Task<RateUsRequestResult> Ask(RateUsDialogType dialogType);
};

}  // namespace Tarnwell::Areas
