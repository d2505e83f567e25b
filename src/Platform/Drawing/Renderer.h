#pragma once

#include "Platform/Drawing/RasterCache.h"

namespace Platform {

/// A raster as it is to be drawn. It covers the pixels whose centres it contains.
struct Stamp {
  Raster& raster;
  /// From the raster's pixels to the target's.
  Engine::Affine transform;
  /// No pixel outside is touched. It lies within the target and is not empty.
  SDL_Rect bounds;
  Pixel tint;
};

/// Turns a draw list into stamps, which a derived class puts on its target.
class Renderer {
 public:
  Renderer();
  virtual ~Renderer() = default;

 protected:
  void DrawCommands(const Engine::DrawList& list, Pixels targetSize);
  virtual void Put(const Stamp& stamp) = 0;

  RasterCache cache_;

 private:
  void DrawCommand(const Engine::DrawCommand& command, float pixelsPerUnit, Engine::Vec2 targetSize);
};

}  // namespace Platform
