#pragma once

#include "Engine/Drawing/DrawList.h"
#include "Platform/Drawing/Raster.h"

namespace Platform {

/// A picture stretched to exactly `size`, in the format `SDL_PIXELFORMAT_RGBA32`.
SdlPointer<SDL_Surface> RenderSvg(const Engine::Picture& picture, Pixels size);

/// What a command shows, with `margin` clear pixels around it. A picture gets exactly `size`; a bitmap source
/// has the last word. A nine-slice becomes one raster, so it has no seams however it is drawn.
Raster Rasterize(const Engine::DrawCommand& command, Pixels size, int margin);

}  // namespace Platform
