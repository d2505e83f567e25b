/*
 * Turns typed calls about levels, purchases, settings and cloud work into named events with text
 * properties. Most functions list their values for `Send`, which makes a `TextMap` of them;
 * `TrackEvent` then stamps the event, logs it and passes it to both analytics services. Button
 * clicks, beta tester steps and cloud actions share the single event "Action" through
 * `TrackActionEvent`. The names and keys written here are what the services receive, so renaming
 * one changes the reported data.
 */
#include "Game/Analytics/AppAnalytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Engine/Services/ICloudServices.h"
#include "Engine/Services/IConversionAnalytics.h"
#include "Engine/Services/IEventAnalytics.h"
#include "Game/Analytics/ConversionAnalytics.h"
#include "Game/Analytics/PropertyText.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"
#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication::AppAnalytics {
namespace {

using namespace Tarnwell::Areas;

// One key with its value already turned into text. The templated constructor lets a single braced
// list mix strings, numbers, flags and enums, provided that `PropertyText` accepts the type.
struct Property {
  template <class T>
  Property(const char* key, const T& value) : key(key), text(PropertyText(value)) {}

  std::string key;
  std::string text;
};

using Properties = std::vector<Property>;

/// Sends an event whose properties are values of any kind.
void Send(const std::string& eventName, const Properties& properties) {
  TextMap texts;
  for (const auto& [key, text] : properties) texts.Add(key, text);
  TrackEvent(eventName, std::move(texts));
}

// Joins with bare commas: 2, 3 and 4 become "2,3,4", and an empty list becomes an empty string.
template <class Items>
std::string Joined(const Items& items) {
  return fmt::to_string(fmt::join(items, ","));
}

// Two problems that format as 2x3 and 4x5 become "2x3,4x5".
std::string FormatAll(const std::vector<MultiplicationProblem>& problems) {
  std::vector<std::string> texts;
  for (const MultiplicationProblem& problem : problems) texts.push_back(Format(problem));
  return Joined(texts);
}

// Appends the custom mode settings to a level event. It takes the list by value, so callers can
// pass a braced list and get the extended copy back.
Properties WithCustomMode(Properties properties) {
  const bool isCustom = GameState::Mode().Value() == GameMode::Custom;
  CustomModeState& custom = GameState::CustomModeSettings();
  properties.emplace_back("isCustomMode", isCustom);
  // Outside custom mode the keys are still sent, with empty text, so level events keep the same
  // set of keys in either mode.
  properties.emplace_back("customModeOperands1", isCustom ? Joined(custom.Operand1Values()) : "");
  properties.emplace_back("customModeOperands2", isCustom ? Joined(custom.Operand2Values()) : "");
  properties.emplace_back("customModeSwipeOperands", isCustom ? PropertyText(custom.SwipeOperands()) : "");
  return properties;
}

// Packs the details of a cloud action into the `source` text of an "Action" event, as JSON.
// `source` must be a JSON object, or null, for the duration to be added by key. The duration goes
// in as text, while numbers that the caller put in stay JSON numbers.
void TrackCloudAction(const std::string& action, Json source, Seconds duration) {
  source["duration"] = PropertyText(duration.count());
  TrackActionEvent("CloudCoreService", action, source.dump());
}

}  // namespace

// The common end of the path for events sent from here. The map is taken by value, so the id is
// added to this call's own copy and a caller's map stays as it was.
void TrackEvent(const std::string& eventName, TextMap properties) {
  // Added once, before the log and both services, so that the three records of one event carry the
  // same id and can be matched.
  properties.Add("CustomEventId", NewGuid());
  Log::Info("[{}]  [{}]: {}", DateTimeExtensions::ToISOString(DateTime::UtcNow()), eventName,
            properties.DumpToString());
  // Nothing is caught here: if this call throws, the conversion service does not get the event and
  // the exception reaches the caller.
  Service<IEventAnalytics>().TrackEvent(eventName, properties);
  Service<IConversionAnalytics>().LogEvent(eventName, properties);
}

// `group` and `action` tell these events apart, since the event name is the same for them;
// `source` is free text, either a plain name or JSON.
void TrackActionEvent(const std::string& group, const std::string& action, const std::string& source) {
  Send("Action", {{"group", group}, {"action", action}, {"source", source}});
}

// Puts the sign between the factors without spaces: 3, 4 and a sign of x give "3x4". `FormatAll`
// relies on it for the task lists.
std::string Format(const MultiplicationProblem& problem) {
  return fmt::format("{0}{1}{2}", problem.Multiplier1(), problem.OperationSign(), problem.Multiplier2());
}

void Levels::LevelStarted(const std::string& levelId, bool isReplay, bool musicIsOn, bool soundFxIsOn) {
  Send("LevelStarted", WithCustomMode({{"levelId", levelId},
                                       {"isReplay", isReplay},
                                       {"musicIsOn", musicIsOn},
                                       {"soundFxIsOn", soundFxIsOn}}));
  // Reported a second time through the conversion events, which get just the level and the replay
  // flag, without sound or custom mode settings.
  ConversionAnalytics::Levels::LevelStarted(levelId, isReplay);
}

// Also sent for a level that was not finished; `completed` tells the two apart. Unlike a start, it
// has no second report through `ConversionAnalytics::Levels` here.
void Levels::LevelCompleted(const std::string& levelId, bool isReplay, bool musicIsOn, bool soundFxIsOn,
                            float duration, bool completed) {
  Send("LevelCompleted", WithCustomMode({{"levelId", levelId},
                                         {"isReplay", isReplay},
                                         {"musicIsOn", musicIsOn},
                                         {"soundFxIsOn", soundFxIsOn},
                                         {"duration", duration},
                                         {"completed", completed}}));
}

// Sends both task lists as comma separated text, so a list without problems arrives as an empty
// string. Custom mode settings are not added here; the level events carry them.
void Levels::ActionCompleted(const std::string& levelId, const std::string& actionId, InputType actionType,
                             float duration, ActionCompletionStatus completionStatus,
                             const std::vector<MultiplicationProblem>& successTasks,
                             const std::vector<MultiplicationProblem>& failedTasks, int numberOfMistakes) {
  Send("ActionCompleted", {{"levelId", levelId},
                           {"actionId", actionId},
                           {"actionType", actionType},
                           {"duration", duration},
                           {"completionStatus", completionStatus},
                           {"successTasks", FormatAll(successTasks)},
                           {"failedTasks", FormatAll(failedTasks)},
                           {"numberOfMistakes", numberOfMistakes}});
}

void Inventory::ItemPurchased(const std::string& levelId, const std::string& itemId) {
  Send("ItemPurchased", {{"levelId", levelId}, {"itemId", itemId}});
}

void Inventory::LookChanged(const std::string& levelId, const std::string& hatId, const std::string& glassId,
                            const std::string& hammerId, const std::string& bodyId) {
  Send("LookChanged", {{"levelId", levelId},
                       {"hatId", hatId},
                       {"glassId", glassId},
                       {"hammerId", hammerId},
                       {"bodyId", bodyId}});
}

// The version is read once, so its text and its code come from the same value.
void Workflow::AppOpened(const std::string& installId) {
  const BuildVersion version = AppBuildSettings::Version();
  Send("AppOpened", {{"installId", installId},
                     {"build_store", AppBuildSettings::Store()},
                     {"build_version", version.ToString()},
                     {"build_version_code", version.VersionCode()}});
}

void Workflow::ApplicationInstalled(bool isTestLab) {
  Send("ApplicationInstalled",
       {{"isTestLab", isTestLab}, {"systemLanguage", Service<DeviceLanguage>().Name()}});
}

// The caller's text becomes the event name itself, so a new screen needs no change here.
void Workflow::OnScreenOpened(const std::string& eventName) {
  TrackEvent(eventName);
}

// Adds nothing to the name to mark the closing. If a screen is opened and closed under one name,
// `duration` is what tells the two events apart.
void Workflow::OnScreenClosed(const std::string& eventName, float duration) {
  Send(eventName, {{"duration", duration}});
}

void Workflow::RateUsLinkClicked() {
  TrackEvent("RateUsLinkClicked");
}

void Workflow::RateUsRequested(RateUsDialogType dialogType, RateUsRequestResult result,
                               const std::string& context) {
  Send("RateUsRequested", {{"result", result}, {"dialogType", dialogType}, {"context", context}});
}

void Workflow::ReviewUsClicked(bool selectedOk, bool parentsGatePassed) {
  Send("ReviewUsClicked", {{"selectedOk", selectedOk}, {"parentsGatePassed", parentsGatePassed}});
}

void Workflow::ParentGate(const std::string& context, ParentGateStatus status) {
  Send("ParentGate", {{"context", context}, {"status", status}});
}

void Workflow::GameModeChanged(GameMode from, GameMode to, bool initial) {
  Send("GameModeChanged", {{"from", from}, {"to", to}, {"initial", initial}});
}

void Workflow::NumbersFormatSelected(GameNumbersFormat numbersFormat) {
  Send("NumbersFormatSelected", {{"numbersFormat", numbersFormat}});
}

void Workflow::ContactUs() {
  TrackEvent("ContactUs");
}

void Workflow::AdsDialogOpened(int numberOfVisits, bool wasOpenedBefore) {
  Send("AdsDialogOpened", {{"numberOfVisits", numberOfVisits}, {"wasOpenedBefore", wasOpenedBefore}});
}

void Workflow::LogInformation(const std::string& message, const std::string& source) {
  Send("LogInformation", {{"message", message}, {"source", source}});
}

void Workflow::PerfomanceMetrics(const std::string& name, int timems) {
  Send("PerfomanceMetrics", {{"name", name}, {"timems", timems}});
}

// Passes the caller's map on as it is, so the values must be text already; `TrackEvent` adds the
// id.
void RemoteConfig::RemoteConfigApplied(TextMap properties) {
  TrackEvent("RemoteConfigApplied", std::move(properties));
}

void RemoteConfig::RemoteConfigLoadedOnStart(bool wasLoadedBeforeMainScene, Seconds duration) {
  // State and sign-in are read when the event is sent, so they may differ from what they were when
  // loading began.
  const auto& cloud = Service<ICloudServices>();
  Send("RemoteConfigLoadedOnStart", {{"wasLoadedBeforeMainScene", wasLoadedBeforeMainScene},
                                     {"durationInSeconds", duration.count()},
                                     {"cloudServicesState", cloud.State()},
                                     {"isSignedIn", cloud.IsSignedIn()}});
}

void Settings::LanguageChanged(const std::string& language) {
  Send("LanguageChanged", {{"language", language}});
}

// Becomes an "Action" event with group "BetaTesters", action "ScreenOpened" and source
// "JoinDialog"; the button click below differs in its action and source.
void BetaTesters::JoinDialogOpened() {
  TrackActionEvent("BetaTesters", "ScreenOpened", "JoinDialog");
}

void BetaTesters::JoinButtonClicked() {
  TrackActionEvent("BetaTesters", "ButtonClicked", "JoinButton");
}

void BetaTesters::JoinRequestSubmitted(const std::string& email) {
  TrackActionEvent("BetaTesters", "JoinRequestSubmitted", email);
}

// Start, skip and completion share one event name and differ in `action`; of the three, a skip
// alone carries a duration.
void OnboardingVideo::Started() {
  Send("OnboardingVideo", {{"action", "Started"}});
}

void OnboardingVideo::Skipped(float duration) {
  Send("OnboardingVideo", {{"action", "Skipped"}, {"duration", duration}});
}

void OnboardingVideo::Completed() {
  Send("OnboardingVideo", {{"action", "Completed"}});
}

void InterviewRequest::InterviewRequestDialogShown(InterviewRequestSource source,
                                                   InterviewRequestResult result) {
  Send("InterviewRequestDialogShown", {{"source", source}, {"result", result}});
}

// For attempt 2 the source is a JSON object with `attemptNumber` 2 and the duration as text.
void CloudServices::ActionCompleted(const std::string& action, int attemptNumber, Seconds duration) {
  TrackCloudAction(action, {{"attemptNumber", attemptNumber}}, duration);
}

void CloudServices::ActionAttemptFailed(const std::string& action, Seconds duration, int attemptNumber,
                                        const std::string& exceptionName, int errorCode) {
  // Callers are already dealing with a failed attempt, so an exception from the tracking is
  // reported instead of reaching them. One possible cause is `dump`, which throws on text that is
  // not valid UTF-8.
  try {
    TrackCloudAction(
        action,
        {{"attemptNumber", attemptNumber}, {"exceptionName", exceptionName}, {"errorCode", errorCode}},
        duration);
  } catch (...) {
    Exceptions::Report(std::current_exception());
  }
}

}  // namespace Corvel::Multiplication::AppAnalytics
