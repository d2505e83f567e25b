/*
 * Moves the player to a chosen section and level, marking what comes before as solved. The
 * dropdowns hold positions from 0, as the plan does, while their labels and the progress state
 * count from 1. An update marks the earlier levels first, then sets the new place and reloads the
 * scene.
 */
#include "Game/App/Development/GameProgressSection.h"

#include "Engine/Core/Log.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/ISectionConfiguration.h"
#include "Game/Problems/ProblemSource.h"

namespace Corvel::App {
namespace {

const ISectionConfiguration& Plan() {
  return *GameState::SectionsConfiguration().Value();
}

void OfferIds(Dropdown& dropdown, int count, int activeId) {
  std::vector<std::string> ids;
  for (int id = 1; id <= count; ++id) ids.push_back(std::to_string(id));
  dropdown.SetOptions(std::move(ids));
  // An active id of 3 selects position 2, which is labelled "3".
  dropdown.SetValue(activeId - 1);
}

void MarkLevel(int section, int level) {
  // A failure gives up the rest of this level only, and the levels after it are still marked.
  try {
    for (int action = 0; action < Plan().NumberOfActionsFor(section, level); ++action) {
      const auto source = Plan().GetProblemsForAction(section, level, action, GameState::Statistics());
      for (const auto& problem : source->Problems()) source->OnProblemResolvedCorrectly(problem);
    }
  } catch (const std::exception& error) {
    Log::Error("Failed to get number of actions. SectionIndex: {0}, LevelIndex: {1}, exception: {2}", section,
               level, error.what());
  }
}

void MarkLevelsBefore(int chosenSection, int chosenLevel) {
  for (int section = 0; section <= chosenSection; ++section) {
    // Earlier sections are marked whole and the chosen one up to, but not including, the chosen
    // level. For positions 2 and 3 that is all of sections 0 and 1, then levels 0 to 2 of section
    // 2.
    const int levels = section == chosenSection ? chosenLevel : Plan().NumberOfLevelsFor(section);
    for (int level = 0; level < levels; ++level) MarkLevel(section, level);
  }
}

}  // namespace

int GameProgressSection::GetNumberOfLevels(int sectionIndex) {
  const bool firstOrLast = sectionIndex == 0 || sectionIndex == Plan().NumberOfSections() - 1;
  // The first and last sections offer one level fewer than planned, so 10 become 9. A lone section
  // is both, yet still loses only one.
  return Plan().NumberOfLevelsFor(sectionIndex) - (firstOrLast ? 1 : 0);
}

void GameProgressSection::OnActivate() {
  // Sections come first, because the level list is sized by the section selected there.
  BindSectionIndex();
  BindLevelIndex();
  subscriptions += sectionIdDropdown->valueChanged.Subscribe([this](int) { BindLevelIndex(); });
  subscriptions += updateSettingsButton->clicked.Subscribe([this] { OnUpdateSettings(); });
}

void GameProgressSection::BindSectionIndex() const {
  OfferIds(sectionIdDropdown, Plan().NumberOfSections(), GameState::Progress().ActiveSectionId());
}

void GameProgressSection::BindLevelIndex() const {
  OfferIds(levelIdDropdown, GetNumberOfLevels(sectionIdDropdown->Value()),
           GameState::Progress().ActiveLevelId());
}

void GameProgressSection::OnUpdateSettings() {
  const int section = sectionIdDropdown->Value();
  const int level = levelIdDropdown->Value();
  GameState::Statistics().WithOneSave([&] { MarkLevelsBefore(section, level); });
  // Turns the positions back into ids.
  GameState::Progress().SetActiveSectionAndLevel(section + 1, level + 1, false);
  Spawn(loader->ReloadCurrentScene());
}

}  // namespace Corvel::App
