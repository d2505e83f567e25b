#include "Game/Levels/Sequencers.h"

#include <utility>

#include "Engine/Async/Waits.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/States/State.h"
#include "Game/Levels/TimelineStages.h"

namespace Corvel::Multiplication {
namespace {

/// The story runs a little fast, but not what the child has to read and think about.
float TimeScaleOf(const SceneObject& stage) {
  return stage.name == "Tutorial" || stage.name == "ResolveTasksStage" ? 1 : 1.2F;
}

}  // namespace

void StageSequencer::Start() {
  skipResolveTaskStage_ = StoredSettings().GetBool(settingKey);
}

Task<IStageRunResult> StageSequencer::RunFromIndex() {
  const auto stages = Owner().GetOnChildren<LevelStage>();
  while (IsAlive() && Index() >= 0 && std::cmp_less(Index(), stages.size())) {
    // Frames go on during a pause, which the next stage's time scale would end behind the pause menu.
    co_await WaitUntil([] { return Frames().timeScale > 0; });

    const int index = Index();
    LevelStage& stage = stages[static_cast<std::size_t>(index)];
    const bool skipsNext = dynamic_cast<WaitForUserInputStage*>(&stage) != nullptr;
    Frames().timeScale = TimeScaleOf(stage.Owner());
    stage.Owner().Get<State>()->Set();
    const IStageRunResult result = co_await stage.Run();
    // Leaving the scene ends the stage too, but that is no step forward.
    if (!IsAlive()) break;

    SetIndex(result.NextStageIndex(skipResolveTaskStage_ && skipsNext ? index + 1 : index));
    co_await NextFrame();
  }
  co_return StageCompleted();
}

}  // namespace Corvel::Multiplication
