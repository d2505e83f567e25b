#pragma once

#include <vector>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Problems/Fact.h"

namespace Content {

/// The stages that show one to four facts, each both ways round, until the child goes on.
void NewFactsStages(SceneObject& sequence, const std::vector<Fact>& facts);

}  // namespace Content
