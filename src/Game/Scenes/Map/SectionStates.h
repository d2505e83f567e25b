#pragma once

#include <concepts>

#include "Game/Scenes/Map/MapPointStates.h"
#include "Game/Scenes/Map/MapSection.h"

// What the map adds to the object of each `MapSection`. They start when their section is first shown.

namespace Corvel::Multiplication {

/// A section without the pointer, whose points are all in one state.
template <class PointState>
class SectionState final : public Component {
 private:
  void Start() override {
    const Ref<MapSection> section = Owner().template Get<MapSection>();
    section->pointer->SetActive(false);
    section->celebration->SetActive(std::same_as<PointState, CompletedMapPoint>);
    for (const auto& point : section->mapPoints) point->Owner().template Add<PointState>();
  }
};

using CompletedSection = SectionState<CompletedMapPoint>;
using UncompledSection = SectionState<UncompletedMapPoint>;

/// The section of the active level, whose point opens once the pointer has walked there.
class ActiveSection final : public Component {
 public:
  /// With `isFinished` the active level is the last of all and has been played too.
  ActiveSection(int previousLevelId, int activeLevelId, bool isFinished)
      : previousLevelId_(previousLevelId), activeLevelId_(activeLevelId), isFinished_(isFinished) {}

 private:
  void Start() override { Spawn(ShowProgress()); }
  Task<> ShowProgress();

  int previousLevelId_;
  int activeLevelId_;
  bool isFinished_;
};

}  // namespace Corvel::Multiplication
