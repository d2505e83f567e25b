/*
 * Turns an image into at most one draw command.
 */
#include "Engine/Drawing/Image.h"

namespace Engine {

void Image::Draw(const Appearance& appearance, DrawList& list) {
  if (!sprite) return;
  DrawCommand& command = list.commands.emplace_back(appearance.Command(sprite, Owner().LocalRect(), color));
  command.border = border;
  if (fillAmount >= 1) return;
  Rect filled = command.rect;
  filled.max.x = glm::mix(filled.min.x, filled.max.x, Clamp01(fillAmount));
  // Narrowing the clip instead of `rect` cuts the picture off at the fill edge rather than
  // squeezing it.
  command.clip = command.clip.Intersection(command.transform.Bounds(filled));
}

}  // namespace Engine
