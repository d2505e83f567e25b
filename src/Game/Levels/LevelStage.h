#pragma once

#include <algorithm>
#include <limits>

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Where a sequence goes after a stage. The three outcomes below are plain values of this type.
class IStageRunResult {
 public:
  int NextStageIndex(int currentStateIndex) const {
    return step_ == End ? End : std::max(currentStateIndex + step_, 0);
  }

  bool operator==(const IStageRunResult&) const = default;

 protected:
  static constexpr int End = std::numeric_limits<int>::max();

  explicit IStageRunResult(int step) : step_(step) {}

 private:
  int step_;
};

struct StageCompleted final : IStageRunResult {
  StageCompleted() : IStageRunResult(1) {}
};

/// Goes one stage back; the first stage runs again.
struct StageCanceled final : IStageRunResult {
  StageCanceled() : IStageRunResult(-1) {}
};

struct SkipNextStages final : IStageRunResult {
  SkipNextStages() : IStageRunResult(End) {}
};

/// One step of a level's script. Its object also carries a `State`, which the sequencer enters before it runs
/// the stage, so whatever lies below that object is shown exactly while the stage runs.
class LevelStage : public Component {
 public:
  virtual Task<IStageRunResult> Run() = 0;
};

}  // namespace Corvel::Multiplication
