/*
 * Stores the input as one of the game's saved records, loads it through the game's own classes and
 * checks that the result can be used and saved again. The first byte picks a function from
 * Records, and that function writes the rest under the record's key before it calls Load. A game
 * is built for each input that picks a record, and StoredSettings is what the functions and the
 * game's classes share.
 */
#include <array>

#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/ISectionConfiguration.h"
#include "Game/Problems/ProblemSource.h"
#include "Game/Problems/SectionConfigurationLoader.h"
#include "fuzz/FuzzedGame.h"

using namespace Corvel::Multiplication;

namespace {

/// The last level with problems is the review of all that was learnt.
void PlayReview(GameMode mode, PlayerStatistics& statistics) {
  const auto plan = SectionConfigurationLoader::LoadFor(mode);
  const int section = plan->NumberOfSections() - 1;
  // Indices start at zero, so this is the last level but one: with 10 levels it is index 8.
  const int level = plan->NumberOfLevelsFor(section) - 2;
  for (int action = 0; action < plan->NumberOfActionsFor(section, level); ++action) {
    const auto source = plan->GetProblemsForAction(section, level, action, statistics);
    Require(!source->Problems().empty(), "an action has problems");
  }
}

void Coins(const std::string& text) {
  StoredSettings().SetEncryptedString(PlayerState::SettingKey, text);
  PlayerState player = PlayerState::Load();
  player.AddGold(10);
  // Ten coins were just added, so a smaller total would mean that a negative balance was loaded or
  // that the sum overflowed.
  Require(player.Gold().Value() >= 10, "coins can be earned");
  // No save is asked for here, so this passes only if AddGold has stored the new state by itself.
  const PlayerState again = PlayerState::Load();
  Require(again.Gold().Value() == player.Gold().Value() && again.OpenedItems() == player.OpenedItems() &&
              again.PurchasedItems().Value() == player.PurchasedItems().Value(),
          "coins and items are saved");
}

void Progress(const std::string& text) {
  StoredSettings().SetEncryptedString(LevelsProgressState::SettingKeyName, text);
  LevelsProgressState progress = LevelsProgressState::Load();
  progress.ResetPreviuosActiveData();
  Require(progress.ActiveLevelCode() >= 101, "there is an active level");
  // Loads a second time to show that the reset was stored, and not just made in memory.
  Require(LevelsProgressState::Load().ActiveLevelCode() == progress.ActiveLevelCode(), "progress is saved");
}

void Statistics(const std::string& text) {
  StoredSettings().SetString(PlayerStatistics::SettingKeyName, text);
  PlayerStatistics statistics = PlayerStatistics::Load();
  PlayReview(GameMode::x12, statistics);
  // Gives the fact 0, 0 an error whatever the input held, which the last check then looks for in
  // freshly loaded statistics.
  statistics.OnAnsweredIncorrectly(0, 0);
  for (const AnswerHistoryItem& fact : statistics.History()) {
    Require(fact.ErrorPercentage() >= 0 && fact.ErrorPercentage() <= 100, "a percentage is one");
    // The result is dropped: the call is there to show that a loaded date can be converted without
    // throwing.
    fact.LastAnswerDate().Civil();
  }
  Require(PlayerStatistics::Load().HistoryOf(0, 0).NumberOfErrors() > 0, "an answer is saved");
}

void CustomFactors(const std::string& text) {
  StoredSettings().SetString(CustomModeState::SettingKeyName, text);
  PlayerStatistics statistics = PlayerStatistics::Load();
  PlayReview(GameMode::Custom, statistics);
}

void SingleValues(const std::string& text) {
  SettingsStore& settings = StoredSettings();
  for (const char* key : {"Number", "Sealed", "Mode", "Date"}) settings.SetString(key, text);
  // The values read here do not matter, only that no text makes a getter throw.
  settings.GetInt("Number");
  settings.GetEncryptedInt("Sealed");
  settings.GetEnum("Mode", GameMode::x12);
  // Text that is no date may give the default or an exception-free substitute; whatever comes back
  // must survive a write and a second read.
  const DateTime date = RoundTripDateTime::Read("Date", {});
  RoundTripDateTime::Write("Date", date);
  Require(RoundTripDateTime::Read("Date", {}) == date, "a date reads as it is written");
}

}  // namespace

/// The first byte, as a digit, picks the record that the rest is stored as.
void Fuzz(const std::string& input) {
  // The order gives the digits their meaning, from '0' for Coins to '4' for SingleValues, so a
  // change of order changes what saved inputs test.
  constexpr std::array Records{Coins, Progress, Statistics, CustomFactors, SingleValues};
  if (input.empty()) return;
  // A byte below '0' gives a negative number, which wraps to a huge one: '/' gives -1 and so the
  // largest size_t. The single comparison below thus refuses bytes on both sides of the range.
  const auto record = static_cast<std::size_t>(input.front() - '0');
  if (record >= Records.size()) return;
  const FuzzedGame game;
  Records[record](input.substr(1));
}
