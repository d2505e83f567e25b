#pragma once

#include "Platform/Drawing/Renderer.h"

namespace Platform {

/// Paints with a graphics card, through an SDL renderer that must outlive it.
class GpuRenderer final : public Renderer {
 public:
  explicit GpuRenderer(SDL_Renderer& device) : device_(device) {}

  void Draw(const Engine::DrawList& list);

 private:
  void Put(const Stamp& stamp) override;
  void Upload(Raster& raster);

  SDL_Renderer& device_;
};

}  // namespace Platform
