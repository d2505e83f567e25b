#include "Content/World/Surroundings.h"

#include "Content/Vocabulary/Shapes.h"

namespace Content {

void CarryOn(SceneObject& parent, const Rect& area, Surroundings colours) {
  // Under the picture's own edge, so that no seam shows between them.
  constexpr float Overlap = 4;
  const float middle = area.Center().x;
  const Vec2 size{area.Size().x, SurroundingsDepth};
  At(Sized(Art(parent, "ui/white", colours.above), size),
     {middle, area.max.y + SurroundingsDepth / 2 - Overlap});
  At(Sized(Art(parent, "ui/white", colours.below), size),
     {middle, area.min.y - SurroundingsDepth / 2 + Overlap});
}

}  // namespace Content
