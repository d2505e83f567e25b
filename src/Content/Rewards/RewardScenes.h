#pragma once

#include "Content/Vocabulary/Placement.h"

// The three screens that the map's menu opens for the child.

namespace Content {

void WardrobeScene(SceneObject& root);
void AlbumScene(SceneObject& root);
void ProgressScene(SceneObject& root);

}  // namespace Content
