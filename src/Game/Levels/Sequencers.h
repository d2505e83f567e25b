#pragma once

#include <string>

#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Levels/LevelStage.h"

namespace Corvel::Multiplication {

/// Runs the stages on its direct children one after another, going wherever each one's result says.
class StageSequencer : public Component {
 public:
  /// For developers: while this stored flag is on, the stage after each touch prompt is left out.
  std::string settingKey = "Development_SkipResolveTaskStage";

 protected:
  /// Always completes, however the last stage ended.
  Task<IStageRunResult> RunFromIndex();

 private:
  void Start() final;

  virtual int Index() const = 0;
  virtual void SetIndex(int index) = 0;

  bool skipResolveTaskStage_ = false;
};

/// A sequence that always begins with its first stage.
class LevelStages final : public StageSequencer {
 public:
  Task<IStageRunResult> Run() {
    index_ = 0;
    return RunFromIndex();
  }

 private:
  int Index() const override { return index_; }
  void SetIndex(int index) override { index_ = index; }

  int index_ = 0;
};

/// A level's outermost sequence. Its position is shared, so that the stages know which action is played.
class Actions final : public StageSequencer {
 public:
  Ref<GlobalIntegerVariable> selectedActionIndex;

  Task<IStageRunResult> Run() { return RunFromIndex(); }

 private:
  int Index() const override { return selectedActionIndex->Value(); }
  void SetIndex(int index) override { selectedActionIndex->SetValue(index); }
};

/// Starts the `LevelStages` on its own object.
class LevelStagesRunner final : public Component {
  void Start() override { Spawn(Owner().Get<LevelStages>()->Run()); }
};

}  // namespace Corvel::Multiplication
