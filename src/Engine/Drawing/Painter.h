#pragma once

#include <functional>

#include "Engine/Drawing/Visual.h"

namespace Engine {

using VisualVisitor = std::function<void(Visual& visual, const Appearance& appearance)>;

/// Lays the scene out and visits every visual that can be seen, back to front. Drawing and hit testing both
/// go through here, so what is on top is what is touched.
void VisitVisuals(const VisualVisitor& visit);

/// Fills `list` with the current frame.
void Paint(DrawList& list);

/// Places everything under an object now, instead of when it is next drawn.
void RebuildLayout(const SceneObject& object);

}  // namespace Engine
