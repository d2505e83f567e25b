#include "Platform/Drawing/Rasterize.h"

#include <algorithm>
#include <future>
#include <sstream>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/vec4.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

using namespace Engine;

namespace Platform {
namespace {

/// Pictures larger than this many pixels are shared out among the processor's cores.
constexpr int BandArea = 200 * 200;

void CopyRgba(const std::uint8_t* from, Pixel* to, int count) {
  for (int i = 0; i < count; ++i, from += 4) to[i] = Premultiplied(from[0], from[1], from[2], from[3]);
}

/// Left, top, width and height, in the document's own units.
glm::dvec4 ViewBoxOf(const std::string& svg, const Picture& picture) {
  const std::string opening = "viewBox=\"";
  glm::dvec4 box(0, 0, picture.Size());
  if (const std::size_t at = svg.find(opening); at != std::string::npos) {
    std::istringstream(svg.substr(at + opening.size(), 80)) >> box[0] >> box[1] >> box[2] >> box[3];
  }
  return box;
}

/// The rows from `top` to `bottom` of a picture that is stretched to `size`.
SdlPointer<SDL_Surface> RenderRows(std::string svg, const Picture& picture, Pixels size, int top,
                                   int bottom) {
  // Asked for a size, the loader would keep the proportions and leave the last row or column half empty. So
  // the document is made to state the size itself; of two attributes with one name, the later holds.
  const glm::dvec4 box = ViewBoxOf(svg, picture);
  const double row = box[3] / size.y;
  svg.insert(svg.find('>', svg.find("<svg")),
             fmt::format(R"( width="{}" height="{}" viewBox="{} {:f} {} {:f}" preserveAspectRatio="none")",
                         size.x, bottom - top, box[0], box[1] + top * row, box[2], (bottom - top) * row));

  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
  SDL_RWclose(stream);
  if (!surface) throw AssetError(picture.File(), SDL_GetError());
  return surface;
}

/// Each thread that renders a band would otherwise make a memory arena of its own, and keep in it what its
/// parsing freed: several megabytes that stay resident until another thread happens to take that arena.
void ShareMemoryArenas() {
#ifdef __GLIBC__
  [[maybe_unused]] static const int shared = mallopt(M_ARENA_MAX, 2);
#endif
}

Raster FromPicture(const Picture& picture, Pixels size) {
  const std::string svg = Service<Assets>().ReadBytes(picture.File());
  Raster raster(size);
  const auto renderBand = [&](int top, int bottom) {
    const auto band = RenderRows(svg, picture, size, top, bottom);
    CopyRgba(static_cast<const std::uint8_t*>(band->pixels), raster.Row(top), size.x * (bottom - top));
  };
  const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
  const int bands = std::clamp(size.x * size.y / BandArea, 1, std::min(cores, size.y));
  std::vector<std::future<void>> others;
  if (bands > 1) ShareMemoryArenas();
  for (int i = 1; i < bands; ++i) {
    others.push_back(
        std::async(std::launch::async, renderBand, size.y * i / bands, size.y * (i + 1) / bands));
  }
  renderBand(0, size.y / bands);
  for (auto& band : others) band.get();
  return raster;
}

/// Along one axis of a nine-slice: its two ends keep their size, and what is between them stretches.
struct Slicing {
  int length;
  int pictureLength;
  float border;

  /// Where the centre of a pixel lies in the picture.
  float PositionOf(int pixel) const {
    const float middle = static_cast<float>(length) - 2 * border;
    const float center = static_cast<float>(pixel) + 0.5F;
    // Where the two ends meet, each pixel belongs wholly to one of them, so that both keep their size.
    const float stretched = middle > 0 ? Clamp01((center - border) / middle) : center > border ? 1.F : 0.F;
    return center - static_cast<float>(length - pictureLength) * stretched;
  }
};

Raster FromNineSlice(const Picture& picture, float border, Vec2 designSize, Pixels size) {
  // Where there is no room for the corners they shrink both ways, and so keep their shape.
  const float fit = std::min({1.F, designSize.x / (2 * border), designSize.y / (2 * border)});
  const Vec2 scale = Vec2(size) / designSize * fit;
  const Raster whole = FromPicture(picture, glm::max(Pixels(glm::round(picture.Size() * scale)), 1));
  const Slicing columns{size.x, whole.size.x, border * scale.x};
  const Slicing rows{size.y, whole.size.y, border * scale.y};
  const int end = std::min(static_cast<int>(std::lround(columns.border)), size.x / 2);
  Raster raster(size);
  for (const auto& [left, right] : {std::pair{0, end}, {end, size.x - end}, {size.x - end, size.x}}) {
    const float start = columns.PositionOf(left);
    const Vec2 step{columns.PositionOf(left + 1) - start, 0};
    for (int y = 0; y < size.y; ++y) {
      whole.SampleLine({start, rows.PositionOf(y)}, step, {raster.Row(y) + left, raster.Row(y) + right});
    }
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
  Raster raster({bitmap.width, bitmap.height});
  CopyRgba(bitmap.pixels.data(), raster.Row(0), bitmap.width * bitmap.height);
  return raster;
}

}  // namespace

SdlPointer<SDL_Surface> RenderSvg(const Picture& picture, Pixels size) {
  return RenderRows(Service<Assets>().ReadBytes(picture.File()), picture, size, 0, size.y);
}

Raster Rasterize(const DrawCommand& command, Pixels size, int margin) {
  Raster inner = FromSource(command, size);
  if (margin == 0) return inner;
  Raster framed(inner.size + 2 * margin);
  for (int y = 0; y < inner.size.y; ++y) {
    std::copy_n(inner.Row(y), inner.size.x, framed.Row(y + margin) + margin);
  }
  return framed;
}

}  // namespace Platform
