/*
 * Connects app state, the stored frame-rate switch and the back button to the device. The frame
 * rate is set from the stored value at start and again at each change of the toggle.
 */
#include "Game/Infrastructure/Components/DeviceSettings.h"

#include "Engine/Application.h"
#include "Engine/Services/IScreen.h"
#include "Engine/Ui/Input.h"

namespace Corvel::Infrastructure {
namespace {

void ApplyFrameRate(bool maximum) {
  IScreen& screen = Service<IScreen>();
  screen.SetTargetFrameRate(maximum ? screen.RefreshRate() : IScreen::DefaultFrameRate);
}

}  // namespace

void ScreenTimeoutHandler::Awake() {
  const Application& application = Application::Current();
  // Pause and lost focus feed one property, and the latest notice wins. These links last until
  // destruction, unlike the one in `OnActivate`, so the property stays current while the component
  // is inactive.
  untilDestroyed += isAppPaused_.Follow(application.pauseChanged.Observe());
  untilDestroyed += isAppPaused_.Follow(application.focusChanged.Observe().Select(std::logical_not<>()));
}

void ScreenTimeoutHandler::OnActivate() {
  subscriptions += isAppPaused_.Subscribe([](bool paused) {
    using enum IScreen::SleepTimeout;
    Service<IScreen>().SetSleepTimeout(paused ? SystemSetting : NeverSleep);
  });
}

void SetTargetFramerate::Start() {
  ApplyFrameRate(maxFramerateEnabledVariable->Value());
}

void SetMaxFrameRateToggle::OnActivate() {
  // The toggle takes the stored value before the handler is attached, so its earlier state cannot
  // overwrite the setting.
  toggle->SetOn(maxFramerateEnabledVariable->Value());
  subscriptions += toggle->Observe().Subscribe([this](bool on) {
    maxFramerateEnabledVariable->SetValue(on);
    ApplyFrameRate(on);
  });
}

void QuitApplicationByBackButton::OnActivate() {
  subscriptions += Input::Instance().backPressed.Subscribe([] { Application::Current().Quit(); });
}

}  // namespace Corvel::Infrastructure
