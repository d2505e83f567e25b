/*
 * Declares the function that fills a root object with the map.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Content {

void MapScene(Engine::SceneObject& root);

}  // namespace Content
