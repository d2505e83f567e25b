/*
 * Fits the design area into the window: 1920x1200 pixels give a scale of 1.5 and a size of
 * 1280x800.
 */
#include "Engine/Drawing/View.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/IScreen.h"

namespace Engine {

View View::Current() {
  // At least one pixel each way, so that neither the scale nor the divisor below becomes zero.
  const Vec2 pixels = glm::max(Service<IScreen>().SizeInPixels(), 1.F);
  const float pixelsPerUnit = glm::min(pixels.x / DesignSize.x, pixels.y / DesignSize.y);
  return {pixels / pixelsPerUnit, pixelsPerUnit};
}

}  // namespace Engine
