/*
 * Settles which remote configuration environment the run uses. Run returns the usual one for the
 * release type at once if that type offers no choice; otherwise it makes the dialog, fills it
 * through SetupFor and waits for the tester. The dropdown's options keep the order of the
 * environments, so its value serves as an index into that list.
 */
#include "Game/Configuration/StartupDevelopmentDialog.h"

#include <algorithm>

#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Dialogs/OkCancelModalDialog.h"

namespace Corvel::Multiplication {

Task<RemoteConfigEnvironment> StartupDevelopmentDialog::Run(Template<StartupDevelopmentDialog> dialogTemplate,
                                                            RemoteConfigProjectSettings settings) {
  const ReleaseType releaseType = AppBuildSettings::ReleaseType();
  const RemoteConfigEnvironment usual = settings.GetEnvironmentFor(releaseType);
  if (!ReleaseTypeExtensions::SupportDevelopmentStatupOptionSelection(releaseType)) co_return usual;

  const auto dialog = dialogTemplate.Instantiate();
  // The settings are moved away here, which is why `usual` was copied out of them first.
  dialog->SetupFor(std::move(settings));
  const ModalDialogResult result = co_await dialog->Owner().Get<OkCancelModalDialog>()->Show(true);
  // Any result but Ok means the usual environment, whatever the dropdown shows.
  co_return result == ModalDialogResult::Ok ? dialog->SelectedEnvironment() : usual;
}

void StartupDevelopmentDialog::SetupFor(RemoteConfigProjectSettings settings) {
  settings_ = std::move(settings);
  const auto& environments = settings_.environments;
  const RemoteConfigEnvironment usual = settings_.GetEnvironmentFor(AppBuildSettings::ReleaseType());

  std::vector<std::string> options;
  for (const RemoteConfigEnvironment& environment : environments) {
    const std::string& name = environment.environmentName;
    options.push_back(environment == usual ? "<b>" + name + "</b>" : name);
  }
  dropdown->SetOptions(std::move(options));
  // Preselects the usual environment by its distance from the start of the list: the third entry
  // gives 2.
  dropdown->SetValue(static_cast<int>(std::ranges::find(environments, usual) - environments.begin()));
}

const RemoteConfigEnvironment& StartupDevelopmentDialog::SelectedEnvironment() const {
  // Throws std::out_of_range if the dropdown's value is no index of the list.
  return settings_.environments.at(dropdown->Value());
}

}  // namespace Corvel::Multiplication
