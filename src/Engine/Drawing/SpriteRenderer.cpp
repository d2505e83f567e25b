/*
 * Draws a sprite once, or as a row of copies that covers the clip.
 */
#include "Engine/Drawing/SpriteRenderer.h"

#include <cmath>

namespace Engine {

void SpriteRenderer::Draw(const Appearance& appearance, DrawList& list) {
  if (!sprite) return;
  const Vec2 size = sprite.Size();
  const Rect rect{-pivot * size, (1.F - pivot) * size};
  const Rect seen = tiled ? appearance.transform.Inverse().Bounds(appearance.clip) : rect;
  // Tile 0 is the sprite itself. With a width of 100 and a left edge at -50, x = -260 gives -2.1,
  // which `floor` makes tile -3.
  const auto tileAt = [&](float x) { return static_cast<int>(std::floor((x - rect.min.x) / size.x)); };
  for (int tile = tileAt(seen.min.x), last = tiled ? tileAt(seen.max.x) : 0; tile <= last; ++tile) {
    const Vec2 shift{static_cast<float>(tile) * size.x, 0};
    list.commands.push_back(appearance.Command(sprite, {rect.min + shift, rect.max + shift}, color));
  }
}

}  // namespace Engine
