#pragma once

#include <string>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Levels/LevelStage.h"
#include "Game/Problems/LevelDescriptor.h"

// The words for writing a script. A "sequence" is the object of a sequencer, and its children are the stages.

namespace Content {

/// Appends the object of a stage, which is active exactly while that stage runs.
Ref<SceneObject> StageObject(SceneObject& sequence, std::string name);

template <class T>
Ref<T> Stage(SceneObject& sequence, std::string name) {
  return StageObject(sequence, std::move(name))->Add<T>();
}

/// Appends a stage that plays one timeline, and answers that timeline to be filled.
Ref<TimelinePlayer> Scripted(SceneObject& sequence, std::string name);

/// Appends a stage that is itself a sequence, and answers it.
Ref<SceneObject> NestedSequence(SceneObject& sequence, std::string name);

/// The sequence of a scene that has no actions. It starts with the scene.
Ref<SceneObject> MainSequence(SceneObject& root);

/// Appends the last stage of a scene, which opens the level `next` and returns to the map.
void LeaveForMap(SceneObject& sequence, LevelDescriptor next);

}  // namespace Content
