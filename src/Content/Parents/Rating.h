#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/App/Rating/RateUs.h"

namespace Content {

Template<CustomRateUsDialog> RatingDialog();

/// Asks for a rating when the scene opens at one of the levels chosen for that.
Ref<RateUs> RatingRequests(SceneObject& root);

/// A button that is there from the end of the game until it has led to a review.
Ref<SceneObject> ReviewOffer(SceneObject& screen);

}  // namespace Content
