/*
 * When the scene starts, this checks three things: the build's store, a Chinese locale and the
 * absence of a stored acceptance. If all three hold, it shows a modal dialog. Ok is written to the
 * settings, so later starts read it back and skip the dialog.
 */
#include "Game/Scenes/Start/HuaweiPrivacyPolicyDialogManager.h"

#include "Engine/Application.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"
#include "Game/Localization/LocaleIdentifiers.h"

namespace Corvel::Multiplication {
namespace {

// Earlier consent is stored under this key, so a renamed key would ask those players again.
constexpr const char* AcceptedKey = "Huawei.Privacy.Policy.Accepted";

bool IsChinese(const Locale& locale) {
  return locale == LocaleIdentifiers::ChineseSimplified || locale == LocaleIdentifiers::ChineseTraditional;
}

}  // namespace

bool HuaweiPrivacyPolicyDialogManager::PrivacyPolicyWasAccepted() {
  return StoredSettings().GetBool(AcceptedKey);
}

void HuaweiPrivacyPolicyDialogManager::Start() {
  if (AppBuildSettings::Store() == Store::Huawei && IsChinese(Localization::Instance().SelectedLocale()) &&
      !PrivacyPolicyWasAccepted()) {
    Spawn(AskForConsent());
  }
}

Task<> HuaweiPrivacyPolicyDialogManager::AskForConsent() const {
  const ModalDialogResult result = co_await ModalDialogManager::ShowModal(dialogTemplate);
  // Any other result neither stores consent nor quits, so the question returns at the next start.
  if (result == ModalDialogResult::Ok) StoredSettings().SetBool(AcceptedKey, true);
  if (result == ModalDialogResult::Cancel) Application::Current().Quit();
}

}  // namespace Corvel::Multiplication
