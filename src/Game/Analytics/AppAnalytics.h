#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Engine/Core/TextMap.h"
#include "Game/App/Rating/RequestOutcomes.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Problems/MultiplicationProblem.h"

/// Every usage event that the game reports, by area. Durations are in seconds, and a level id reads "2.6".
namespace Corvel::Multiplication::AppAnalytics {

using Seconds = std::chrono::duration<double>;

/// Gives the event a unique id, logs it and hands it to both back ends.
void TrackEvent(const std::string& eventName, TextMap properties = {});
void TrackActionEvent(const std::string& group, const std::string& action, const std::string& source);

/// "3×4".
std::string Format(const MultiplicationProblem& problem);

namespace Levels {

BOOST_DEFINE_ENUM_CLASS(ActionCompletionStatus, Failed, Interrupted, Completed)

void LevelStarted(const std::string& levelId, bool isReplay, bool musicIsOn, bool soundFxIsOn);
void LevelCompleted(const std::string& levelId, bool isReplay, bool musicIsOn, bool soundFxIsOn,
                    float duration, bool completed);
/// `actionId` is the level id and the action's number: "2.6.3".
void ActionCompleted(const std::string& levelId, const std::string& actionId, InputType actionType,
                     float duration, ActionCompletionStatus completionStatus,
                     const std::vector<MultiplicationProblem>& successTasks,
                     const std::vector<MultiplicationProblem>& failedTasks, int numberOfMistakes);

}  // namespace Levels

namespace Inventory {

void ItemPurchased(const std::string& levelId, const std::string& itemId);
void LookChanged(const std::string& levelId, const std::string& hatId, const std::string& glassId,
                 const std::string& hammerId, const std::string& bodyId);

}  // namespace Inventory

namespace Workflow {

BOOST_DEFINE_ENUM_CLASS(ParentGateStatus, Opened, Passed, Closed)

void AppOpened(const std::string& installId);
void ApplicationInstalled(bool isTestLab);
void OnScreenOpened(const std::string& eventName);
void OnScreenClosed(const std::string& eventName, float duration);
void RateUsLinkClicked();
void RateUsRequested(Tarnwell::Areas::RateUsDialogType dialogType,
                     Tarnwell::Areas::RateUsRequestResult result, const std::string& context = {});
void ReviewUsClicked(bool selectedOk, bool parentsGatePassed);
void ParentGate(const std::string& context, ParentGateStatus status);
/// `initial` is for a choice made in the first start's dialog.
void GameModeChanged(GameMode from, GameMode to, bool initial);
void NumbersFormatSelected(GameNumbersFormat numbersFormat);
void ContactUs();
void AdsDialogOpened(int numberOfVisits, bool wasOpenedBefore);
void LogInformation(const std::string& message, const std::string& source);
void PerfomanceMetrics(const std::string& name, int timems);

}  // namespace Workflow

namespace RemoteConfig {

void RemoteConfigApplied(TextMap properties);
void RemoteConfigLoadedOnStart(bool wasLoadedBeforeMainScene, Seconds duration);

}  // namespace RemoteConfig

namespace Settings {

/// By its English name.
void LanguageChanged(const std::string& language);

}  // namespace Settings

namespace BetaTesters {

void JoinDialogOpened();
void JoinButtonClicked();
void JoinRequestSubmitted(const std::string& email);

}  // namespace BetaTesters

namespace OnboardingVideo {

void Started();
void Skipped(float duration);
void Completed();

}  // namespace OnboardingVideo

namespace InterviewRequest {

void InterviewRequestDialogShown(Tarnwell::Areas::InterviewRequestSource source,
                                 Tarnwell::Areas::InterviewRequestResult result);

}  // namespace InterviewRequest

namespace CloudServices {

void ActionCompleted(const std::string& action, int attemptNumber, Seconds duration);
/// Reports its own failure instead of throwing, so that it cannot break the retries.
void ActionAttemptFailed(const std::string& action, Seconds duration, int attemptNumber,
                         const std::string& exceptionName, int errorCode);

}  // namespace CloudServices
}  // namespace Corvel::Multiplication::AppAnalytics
