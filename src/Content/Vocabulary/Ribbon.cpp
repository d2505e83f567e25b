/*
 * Builds a ribbon with an outlined caption and a star at either end.
 */
#include "Content/Vocabulary/Ribbon.h"

#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"

namespace Content {

Ref<SceneObject> Ribbon(SceneObject& parent, LocalizedString words) {
  auto ribbon = Art(parent, "ui/ribbon");
  At(Outlined(Caption(ribbon, std::move(words), {640, 140}, 106, Palette::Yellow), 9), {0, 4});
  // The sign mirrors both place and movement: the left star stands at -366 and sways by -10
  // degrees, the right one at 366 by 10, so they lean opposite ways.
  for (const float side : {-1.F, 1.F}) {
    Sway(At(Scaled(Art(ribbon, "ui/star-big"), 0.7F), {side * 366, 62}), side * 10, 2.6F);
  }
  return ribbon->Owner();
}

}  // namespace Content
