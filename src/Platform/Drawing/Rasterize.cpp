#include "Platform/Drawing/Rasterize.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

using namespace Engine;

namespace Platform {
namespace {

Raster FromRgba(const std::uint8_t* bytes, int pitch, Pixels size) {
  Raster raster(size);
  for (int y = 0; y < size.y && size.x > 0; ++y, bytes += pitch) {
    const std::uint8_t* from = bytes;
    Pixel* to = raster.Row(y);
    for (int x = 0; x < size.x; ++x, from += 4) to[x] = Premultiplied(from[0], from[1], from[2], from[3]);
  }
  return raster;
}

Raster FromPicture(const Picture& picture, Pixels size) {
  const auto surface = RenderSvg(picture, size);
  return FromRgba(static_cast<const std::uint8_t*>(surface->pixels), surface->pitch,
                  {surface->w, surface->h});
}

/// Where each of `length` pixels along one axis of a nine-slice lies in a picture of `pictureLength`.
std::vector<int> SlicePositions(int length, int pictureLength, float border) {
  const float middle = std::max(static_cast<float>(length) - 2 * border, 1.F);
  const auto added = static_cast<float>(length - pictureLength);
  std::vector<int> positions;
  for (int pixel = 0; pixel < length; ++pixel) {
    const float center = static_cast<float>(pixel) + 0.5F;
    positions.push_back(
        static_cast<int>((center - added * Clamp01((center - border) / middle)) * Raster::Unit));
  }
  return positions;
}

Raster FromNineSlice(const Picture& picture, float border, Vec2 designSize, Pixels size) {
  // Where there is no room for the corners they shrink both ways, and so keep their shape.
  const float fit = std::min({1.F, designSize.x / (2 * border), designSize.y / (2 * border)});
  const Vec2 scale = Vec2(size) / designSize * fit;
  const Raster whole = FromPicture(picture, glm::max(Pixels(glm::round(picture.Size() * scale)), 1));
  const std::vector<int> columns = SlicePositions(size.x, whole.size.x, border * scale.x);
  const std::vector<int> rows = SlicePositions(size.y, whole.size.y, border * scale.y);
  Raster raster(size);
  for (int y = 0; y < size.y; ++y) {
    std::ranges::transform(columns, raster.Row(y), [&](int x) { return whole.Sample(x, rows[y]); });
  }
  return raster;
}

Raster FromSource(const DrawCommand& command, Pixels size) {
  if (const auto* picture = std::get_if<Picture>(&command.source)) {
    if (command.border <= 0) return FromPicture(*picture, size);
    return FromNineSlice(*picture, command.border, glm::abs(command.rect.Size()), size);
  }
  const Bitmap bitmap =
      std::get<std::shared_ptr<const IBitmapSource>>(command.source)->Rasterize(size.x, size.y);
  if (bitmap.pixels.empty()) return Raster({1, 1});
  return FromRgba(bitmap.pixels.data(), bitmap.width * 4, {bitmap.width, bitmap.height});
}

}  // namespace

SdlPointer<SDL_Surface> RenderSvg(const Picture& picture, Pixels size) {
  // Asked for a size, the loader would keep the proportions and leave the last row or column half empty. So
  // the document is made to state the size itself; of two attributes with one name, the later holds.
  std::string svg = Service<Assets>().ReadBytes(picture.File());
  const std::size_t root = svg.find("<svg") + 4;
  svg.insert(svg.find('>', root),
             fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));
  svg.insert(root, fmt::format(R"( viewBox="0 0 {} {}")", picture.Size().x, picture.Size().y));

  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
  SDL_RWclose(stream);
  if (!surface) throw AssetError(picture.File(), SDL_GetError());
  return surface;
}

Raster Rasterize(const DrawCommand& command, Pixels size, int margin) {
  Raster inner = FromSource(command, size);
  if (margin == 0) return inner;
  Raster framed(inner.size + 2 * margin);
  for (int y = 0; y < inner.size.y; ++y)
    std::copy_n(inner.Row(y), inner.size.x, framed.Row(y + margin) + margin);
  return framed;
}

}  // namespace Platform
