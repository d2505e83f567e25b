/*
 * Builds the objects from which a level's script is made. `StageObject` is the base of it all: it
 * appends a hidden child with a `State`, and the other stage makers go through it by way of
 * `Stage`. Since stages are appended, the order of the calls is the order of the children in the
 * sequence.
 */
#include "Content/Levels/Stages.h"

#include "Content/Assets/ApplicationStates.h"
#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Levels/BookkeepingStages.h"
#include "Game/Levels/Sequencers.h"
#include "Game/Levels/TimelineStages.h"

namespace Content {

Ref<SceneObject> StageObject(SceneObject& sequence, std::string name) {
  auto stage = Hidden(sequence.AddChild(std::move(name)));
  const auto state = stage->Add<State>();
  // A sequence without a state machine gets one here, along with its first stage as the initial
  // state. Later stages find the machine and leave that choice alone.
  if (!sequence.Get<StateMachine>()) sequence.Add<StateMachine>()->initialState = state;
  return stage;
}

// The stage keeps the same timeline that is answered, so tracks added afterwards are part of what
// it plays.
Ref<TimelinePlayer> Scripted(SceneObject& sequence, std::string name) {
  auto stage = Stage<TimelineStage>(sequence, std::move(name));
  return stage->timeline = Timeline(stage);
}

// The answered object is both a stage of the outer sequence and the parent of the inner stages.
// Unlike `MainSequence` it gets no runner, as it is not the one to start by itself.
Ref<SceneObject> NestedSequence(SceneObject& sequence, std::string name) {
  auto stage = Stage<SubLevel>(sequence, std::move(name));
  stage->stages = stage->Owner().Add<LevelStages>();
  stage->stageType = ApplicationStates::Playing();
  stage->stageTypeState = ApplicationStates::Current();
  return stage->Owner();
}

Ref<SceneObject> MainSequence(SceneObject& root) {
  auto sequence = root.AddChild("Stages");
  sequence->Add<LevelStages>();
  sequence->Add<LevelStagesRunner>();
  return sequence;
}

void LeaveForMap(SceneObject& sequence, LevelDescriptor next) {
  auto stage = Stage<FinalStage>(sequence, "Final");
  stage->sceneLoader = Scenes::Loader();
  stage->sceneToLoad = Scenes::Map;
  stage->lastRunningLevelCompletedSuccessfully = Variables::LastLevelCompleted();
  stage->nextSectionId = next.sectionId;
  stage->nextLevelId = next.levelId;
}

}  // namespace Content
