#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/Dropdown.h"
#include "Game/Configuration/RemoteConfigEnvironment.h"

namespace Corvel::Multiplication {

/// Lets a tester pick the environment of this run. It stands beside an `OkCancelModalDialog`.
class StartupDevelopmentDialog final : public Component {
 public:
  Ref<Dropdown> dropdown;

  /// The environment of the build's release type, unless a build that asks is told otherwise.
  static Task<RemoteConfigEnvironment> Run(Template<StartupDevelopmentDialog> dialogTemplate,
                                           RemoteConfigProjectSettings settings);

  void SetupFor(RemoteConfigProjectSettings settings);
  const RemoteConfigEnvironment& SelectedEnvironment() const;

 private:
  RemoteConfigProjectSettings settings_;
};

}  // namespace Corvel::Multiplication
