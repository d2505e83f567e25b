/*
 * Counts the starts of the game in a stored setting and reports the app's life as usage events.
 * The counter adds one to what it reads back and keeps no copy in memory. The lifetime part first
 * awaits the install id, because the opening event carries it, and only then turns to pause, focus
 * and quit.
 */
#include "Game/Analytics/ApplicationTrackers.h"

#include <limits>

#include "Engine/Application.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Services/SettingsStore.h"
#include "Engine/Text/Digits.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Analytics/CrashReportingExtensions.h"
#include "Game/Analytics/PropertyText.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {
namespace {

constexpr const char* NumberOfOpeningsSettingKeyName = "App.NumberOfOpenings";

// The handler keeps the bare pointer, so `action` must outlive the subscription, as a string
// literal does.
Subscription TrackChanges(const Event<bool>& changed, const char* action) {
  return changed.Subscribe(
      [action](bool on) { AppAnalytics::TrackActionEvent("App", action, PropertyText(on)); });
}

Subscription TrackLifetime() {
  const Application& application = Application::Current();
  Subscription tracking = TrackChanges(application.pauseChanged, "Paused");
  tracking += TrackChanges(application.focusChanged, "Focused");
  tracking += application.quitting.Subscribe([] { AppAnalytics::TrackEvent("AppClosed"); });
  return tracking;
}

}  // namespace

void ApplicationOpeningTracker::InitializeOnLoad() {
  // Stops at the largest int, since adding one to it would overflow, which is undefined for signed
  // numbers.
  if (const int count = NumberOfOpenings(); count < std::numeric_limits<int>::max()) {
    SetNumberOfOpenings(count + 1);
  }
}

int ApplicationOpeningTracker::NumberOfOpenings() {
  return StoredSettings().GetInt(NumberOfOpeningsSettingKeyName);
}

void ApplicationOpeningTracker::SetNumberOfOpenings(int count) {
  StoredSettings().SetInt(NumberOfOpeningsSettingKeyName, count);
}

Task<> ApplicationLifetimeTracker::Initialize() {
  AppAnalytics::Workflow::AppOpened(co_await CrashReportingExtensions::GetInstallId());
  Lazy([] { return TrackLifetime(); });
  SetEastArabicDigits(GameState::NumbersFormat().Value() == GameNumbersFormat::EastArabic);
}

}  // namespace Corvel::Multiplication
