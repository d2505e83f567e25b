/*
 * Runs the map: it opens on a section, moves on to the active one if that has changed, and then
 * lets the player go from section to section. Start binds the controls first and then spawns the
 * opening task, which fits stored progress to the plan, gives each section its state and selects
 * one. While swiping_ is true, both buttons and the sections' pointer input are off. Every change
 * of section ends in Select, which keeps title, tables and index together.
 */
#include "Game/Scenes/Map/Map.h"

#include <algorithm>

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Core/Slots.h"
#include "Engine/Reactive/Operators.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Problems/ISectionConfiguration.h"
#include "Game/Scenes/Map/SectionStates.h"

namespace Corvel::Multiplication {
namespace {

/// Stored progress may come from a mode with more levels, or from a damaged save.
LevelDescriptor NearestExisting(LevelDescriptor level) {
  const ISectionConfiguration& plan = *GameState::SectionsConfiguration().Value();
  // The section is limited first, because asking for the levels of an unknown section throws.
  const int sectionId = std::min(level.sectionId, plan.NumberOfSections());
  const LevelDescriptor lastOfSection{sectionId, plan.NumberOfLevelsFor(sectionId - 1)};
  // In a plan of 5 sections whose last has 8 levels, 7.2 becomes 5.8. In a section of 6 levels,
  // 2.9 becomes 2.6.
  return std::min(level, lastOfSection);
}

struct LastVisit {
  std::optional<std::pair<GameMode, LevelDescriptor>> standing;
};

/// Whether the mode or the active level has changed since the map was last opened in this run.
bool RecordVisit(LevelDescriptor active) {
  const std::pair standing{GameState::Mode().Value(), active};
  // Stores the new standing and compares the old one with it. The first visit of a run has no old
  // one, compares with itself and reports no change.
  return std::exchange(Slot<LastVisit>().standing, standing).value_or(standing) != standing;
}

}  // namespace

void Map::Start() {
  BindControls();
  Spawn(InitializeMapSections());
}

void Map::BindControls() {
  untilDestroyed += rightButton->Bind(showNext_.emplace(CanSwipeBy(1), [this] { SwipeLeft(); }));
  untilDestroyed += leftButton->Bind(showPrevious_.emplace(CanSwipeBy(-1), [this] { SwipeRight(); }));
  // Gestures go through the buttons, so the conditions of CanSwipeBy hold for them too.
  untilDestroyed += swipeArea->OnSwipeLeft().Subscribe([this] { rightButton->Click(); });
  untilDestroyed += swipeArea->OnSwipeRight().Subscribe([this] { leftButton->Click(); });
  // A level started in mid-swipe would be taken for one of the section that is leaving.
  untilDestroyed += swiping_.Subscribe([this](bool swiping) {
    if (sectionsGroup) sectionsGroup->receivesPointer = !swiping;
  });
}

Observable<bool> Map::CanSwipeBy(int step) const {
  return CombineLatest(selectedSectionIndex->Observe(), swiping_.Observe(),
                       [step, count = std::ssize(sections)](int index, bool swiping) {
                         // With 4 sections and index 3, a step of 1 gives 4, which is not below
                         // the count, so there is no next section.
                         return !swiping && index + step >= 0 && index + step < count;
                       });
}

Task<> Map::InitializeMapSections() {
  const LevelsProgressState& progress = GameState::Progress();
  const auto active = NearestExisting({progress.ActiveSectionId(), progress.ActiveLevelId()});
  const auto previous =
      NearestExisting({progress.PreviuosActiveSectionId(), progress.PreviuosActiveLevelId()});

  AssignStates(previous, active);
  const int shown = OpeningIndex(previous, active);
  // Must follow AssignStates, which switches every section off.
  sections.at(shown)->Owner().SetActive(true);
  Select(shown);

  if (previous.sectionId != active.sectionId) {
    co_await Delay(celebrationSeconds);
    // When the sections differ, OpeningIndex has returned the previous one, so the swipe leads
    // from there to the active one.
    co_await Swipe(navigateLeftTimeline, shown, active.sectionId - 1);
  }
  // Covers an opening without a swipe, where no guard resets the flag.
  swiping_.SetValue(false);
}

void Map::AssignStates(LevelDescriptor previous, LevelDescriptor active) const {
  // Going from 2.3 to 2.4 starts the walk at level 3. After a change of section it starts at the
  // active level itself, so there is no way to walk.
  const int walkFrom = previous.sectionId == active.sectionId ? previous.levelId : active.levelId;
  // Compares stored progress with the limited level: a stored section 6 in a plan of 5 makes
  // section 5 active and finished.
  const bool isFinished = GameState::Progress().ActiveSectionId() > active.sectionId;
  for (const auto& section : sections) {
    SceneObject& object = section->Owner();
    object.SetActive(false);
    if (section->sectionId < active.sectionId) object.Add<CompletedSection>();
    if (section->sectionId == active.sectionId) {
      object.Add<ActiveSection>(walkFrom, active.levelId, isFinished);
    }
    if (section->sectionId > active.sectionId) object.Add<UncompledSection>();
  }
}

int Map::OpeningIndex(LevelDescriptor previous, LevelDescriptor active) const {
  const int lastLookedAt = selectedSectionIndex->Value();
  // RecordVisit must stand first, or the short circuit would skip it whenever the levels differ
  // and leave the visit unrecorded.
  const bool hasNews = RecordVisit(active) || previous != active;
  if (hasNews || lastLookedAt < 0) return previous.sectionId - 1;
  // The index may be left from a map with more sections.
  return std::min(lastLookedAt, static_cast<int>(sections.size()) - 1);
}

void Map::SwipeBy(int step, const Ref<TimelinePlayer>& timeline) {
  const int shown = selectedSectionIndex->Value();
  Spawn(Swipe(timeline, shown, shown + step));
}

Task<> Map::Swipe(Ref<TimelinePlayer> timeline, int currentActiveSectionIndex, int newActiveSectionIndex) {
  swiping_.SetValue(true);
  // Frees the controls on leaving the coroutine, even if playback throws. Select has run by then,
  // so the buttons come back with the new index.
  const ScopeGuard settle([this] { swiping_.SetValue(false); });

  // Bound anew for each swipe, as one timeline serves different pairs of sections.
  for (const char* stream : {LeavingTransform, LeavingActivation}) {
    timeline->Bind(stream, sections.at(currentActiveSectionIndex));
  }
  for (const char* stream : {ComingTransform, ComingActivation}) {
    timeline->Bind(stream, sections.at(newActiveSectionIndex));
  }
  co_await PlayAsync(timeline);
  // A map that was closed in mid-swipe has no more say in what is selected.
  if (IsRunning()) Select(newActiveSectionIndex);
}

void Map::Select(int index) const {
  title->SetString(sections.at(index)->title);
  tablesLabel->text = sections.at(index)->tables;
  selectedSectionIndex->SetValue(index);
}

}  // namespace Corvel::Multiplication
