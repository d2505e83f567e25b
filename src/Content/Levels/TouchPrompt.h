#pragma once

#include <string>

#include "Content/Levels/Trail.h"

namespace Content {

/// A stage that has the hand point at the next prompt, if the child has never touched one.
void OfferTouchHelp(SceneObject& sequence);

/// A stage that waits for a touch on `thing`, which stands before `stop`. `icon` says what will come of it.
void TouchPrompt(SceneObject& sequence, const Trail& trail, int stop, SceneObject& thing,
                 const std::string& icon);

}  // namespace Content
