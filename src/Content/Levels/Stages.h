#pragma once

#include <string>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Levels/LevelStage.h"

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

}  // namespace Content
