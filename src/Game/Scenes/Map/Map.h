#pragma once

#include <optional>
#include <vector>

#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Reactive/Command.h"
#include "Engine/Text/LocalizedText.h"
#include "Engine/Text/Text.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Infrastructure/Ui/SwipeGesture.h"
#include "Game/Problems/LevelDescriptor.h"
#include "Game/Scenes/Map/MapSection.h"

namespace Corvel::Multiplication {

/// The sections of the current mode, one shown at a time. It opens where the child last looked, and shows
/// how the active level has moved since.
class Map final : public Component {
 public:
  // The timelines' tracks of these names are bound to the section that leaves (1) and the one that comes (2).
  static constexpr const char* LeavingTransform = "Section1 Transform Track";
  static constexpr const char* LeavingActivation = "Section1 Activation Track";
  static constexpr const char* ComingTransform = "Section2 Transform Track";
  static constexpr const char* ComingActivation = "Section2 Activation Track";

  /// In the order of their ids.
  std::vector<Ref<MapSection>> sections;
  /// Around the sections, to keep their points out of reach while they slide.
  Ref<CanvasGroup> sectionsGroup;
  Ref<Button> rightButton;
  Ref<Button> leftButton;
  Ref<SwipeGesture> swipeArea;
  /// To the previous section, and to the next.
  Ref<TimelinePlayer> navigateRightTimeline;
  Ref<TimelinePlayer> navigateLeftTimeline;
  /// Negative until the map has been shown in this run.
  Ref<GlobalIntegerVariable> selectedSectionIndex;
  Ref<LocalizedText> title;
  Ref<Text> tablesLabel;
  /// How long a section that has just been completed is seen before the map moves on.
  float celebrationSeconds = 0;

  void SwipeLeft() { SwipeBy(1, navigateLeftTimeline); }
  void SwipeRight() { SwipeBy(-1, navigateRightTimeline); }

 private:
  void Start() override;
  void BindControls();
  Observable<bool> CanSwipeBy(int step) const;

  Task<> InitializeMapSections();
  void AssignStates(LevelDescriptor previous, LevelDescriptor active) const;
  int OpeningIndex(LevelDescriptor previous, LevelDescriptor active) const;

  void SwipeBy(int step, const Ref<TimelinePlayer>& timeline);
  Task<> Swipe(Ref<TimelinePlayer> timeline, int currentActiveSectionIndex, int newActiveSectionIndex);
  void Select(int index) const;

  ReactiveProperty<bool> swiping_{true};
  std::optional<Command<>> showNext_;
  std::optional<Command<>> showPrevious_;
};

}  // namespace Corvel::Multiplication
