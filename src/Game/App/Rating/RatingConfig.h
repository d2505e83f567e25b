#pragma once

#include <map>

#include "Game/App/Rating/RequestOutcomes.h"
#include "Game/Configuration/RemoteConfigProperty.h"
#include "Game/Problems/LevelDescriptor.h"

namespace Tarnwell::Areas {

/// The remote settings that say at which levels a rating is asked for, and with which dialog. They register
/// themselves at the first rating decision.
class RatingConfig final {
 public:
  RatingConfig();

  static RatingConfig& Instance();

  /// No decision reads it.
  RemoteConfigIntProperty rateUsRateLimit;
  /// {"LevelConfigs":[{"LevelId":"2.6","DialogType":"Custom"}]}
  RemoteConfigStringProperty levelsToShowRateUsDialogAsString;

  /// Reloads these two alone; the registry does it along with all other settings.
  void UpdateValuesFromConfig(TextMap& changes);
  /// Throws when the text is not such a list, or names a level twice.
  std::map<LevelDescriptor, RateUsDialogType> LevelsToShowRateUsDialog() const;
};

}  // namespace Tarnwell::Areas
