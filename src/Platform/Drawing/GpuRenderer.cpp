/*
 * Paints a draw list through an SDL renderer. Draw clears the target to the background and has the
 * base class go through the commands; Put then draws a stamp as two textured triangles. A raster
 * is uploaded the first time it is put, and its texture serves from then on for as long as the
 * raster lives.
 */
#include "Platform/Drawing/GpuRenderer.h"

#include <array>

using namespace Engine;

namespace Platform {
namespace {

SDL_Color ColorOf(Pixel pixel) {
  // The cast keeps the lowest byte: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and opacity
  // 0x80.
  const auto channel = [pixel](unsigned shift) { return static_cast<Uint8>(pixel >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

SDL_BlendMode PremultipliedBlending() {
  // The source is added in full, as its opacity is already multiplied in; the target is weakened
  // by one minus that opacity. SDL's usual blending would multiply the source a second time and
  // darken soft edges.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void GpuRenderer::Draw(const DrawList& list) {
  Pixels size;
  SDL_GetRendererOutputSize(&device_, &size.x, &size.y);
  const SDL_Color background = ColorOf(Premultiplied(list.background.WithAlpha(1)));
  // Put leaves the clip of its last stamp behind.
  SDL_RenderSetClipRect(&device_, nullptr);
  SDL_SetRenderDrawColor(&device_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(&device_);
  DrawCommands(list, size);
}

void GpuRenderer::Put(const Stamp& stamp) {
  if (!stamp.raster.texture) Upload(stamp.raster);
  const auto corner = [&](float u, float v) {
    // `u` and `v` run from 0 to 1 and are scaled to the raster first: the far corner of a 64 by 32
    // raster is the point (64, 32) before the transform.
    const Vec2 at = stamp.transform.Point(Vec2(u, v) * Vec2(stamp.raster.size));
    return SDL_Vertex{{at.x, at.y}, ColorOf(stamp.tint), {u, v}};
  };
  const std::array triangles{corner(0, 0), corner(1, 0), corner(1, 1),
                             corner(0, 0), corner(1, 1), corner(0, 1)};
  SDL_RenderSetClipRect(&device_, &stamp.bounds);
  SDL_RenderGeometry(&device_, stamp.raster.texture.get(), triangles.data(), triangles.size(), nullptr, 0);
}

void GpuRenderer::Upload(Raster& raster) {
  raster.texture = Own(SDL_CreateTexture(&device_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         raster.size.x, raster.size.y),
                       "Cannot make a texture");
  SDL_Texture* texture = raster.texture.get();
  SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), static_cast<int>(raster.size.x * sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture, PremultipliedBlending());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Assigning an empty vector gives the memory back, which clear() would not. From here on the
  // raster can only be drawn through its texture.
  raster.pixels = std::vector<Pixel>();
}

}  // namespace Platform
