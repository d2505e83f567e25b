#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// The colours along the top and the foot of a picture, which a window of another shape than the picture's
/// sees carried on above and below it.
struct Surroundings {
  Color above;
  Color below;
};

/// How far `CarryOn` reaches: twice the height of a map page, which is larger than any usual window.
inline constexpr float SurroundingsDepth = 1920;

/// Carries what covers `area` on above and below it, in those colours, as far as the tallest window sees.
void CarryOn(SceneObject& parent, const Rect& area, Surroundings colours);

}  // namespace Content
