#pragma once

#include <string>
#include <vector>

#include "Game/Configuration/RemoteConfigEnvironment.h"
#include "Game/Configuration/RemoteConfigProperty.h"

namespace Corvel::Multiplication {

struct BetaClubRemoteConfig {
  /// The service's address defaults to the build setting `betaServiceUrl`.
  BetaClubRemoteConfig();

  /// A level code: section × 100 + level.
  RemoteConfigIntProperty minLevelToEnableBeta{"BetaTesters.MinLevelToEnableBeta", 1200};
  RemoteConfigStringProperty apiServiceUrl;
};

struct CinematicRemoteConfig {
  RemoteConfigBooleanProperty canSkipIntro{"Cinematic.CanSkipIntro", true};
};

class AnalyticsRemoteConfig final {
 public:
  AnalyticsRemoteConfig();

  RemoteConfigStringProperty conversionLevelsToTrackAsString{"Analytics.ConversionLevelsToTrack",
                                                             "1.2, 1.3, 2.1, 2.6"};

  /// The level ids of that text, which only a comma with a blank after it separates.
  const ReactiveProperty<std::vector<std::string>>& ConversionLevelsToTrack() const { return levelIds_; }

 private:
  ReactiveProperty<std::vector<std::string>> levelIds_;
  Subscription following_;
};

struct YdlButtonRemoteConfig {
  RemoteConfigBooleanProperty enabled{"YdlButton.Enabled", false};
};

struct FhButtonRemoteConfig {
  RemoteConfigBooleanProperty enabled{"FhButton.Enabled", false};
};

struct OnboardingVideoRemoteConfig {
  RemoteConfigBooleanProperty isEnabled{"OnboardingVideo.Enabled", false};
  RemoteConfigBooleanProperty isSkippable{"OnboardingVideo.Skippable", false};
};

/// What every place that invites to an interview has.
struct IInterviewRequestRemoteConfig {
  RemoteConfigBooleanProperty isEnabled;
  RemoteConfigStringProperty interviewLink;
};

struct InterviewRequestBetaButtonRemoteConfig : IInterviewRequestRemoteConfig {
  InterviewRequestBetaButtonRemoteConfig()
      : IInterviewRequestRemoteConfig{{"InterviewRequest.BetaButton.IsEnabled", false},
                                      {"InterviewRequest.BetaButton.InterviewLink", ""}} {}
};

/// The remote settings of each feature, with their keys and built-in defaults.
struct RemoteConfig {
  RemoteConfigEnvironment environment;

  BetaClubRemoteConfig betaClub;
  CinematicRemoteConfig cinematic;
  AnalyticsRemoteConfig analytics;
  YdlButtonRemoteConfig ydlButton;
  FhButtonRemoteConfig fhButton;
  OnboardingVideoRemoteConfig onboardingVideo;
  InterviewRequestBetaButtonRemoteConfig interviewRequestBetaButtom;
};

}  // namespace Corvel::Multiplication
