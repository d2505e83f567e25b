#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/TaskPanel/ProgressBar.h"

// What shows how an action is going. The counts are reset while the card is away, so the timelines that
// follow them play on `host`, which must always be active.

namespace Content {

/// The lives, in the top right corner of the card.
void Hearts(SceneObject& card, SceneObject& host);

/// The six- and the eight-step bar, to which a star flies for each right answer.
Ref<ProgressBar> StarBars(SceneObject& card, SceneObject& host);

}  // namespace Content
