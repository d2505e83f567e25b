#include "Platform/Drawing/Renderer.h"

#include <cmath>

#include <malloc.h>

#include "Engine/Drawing/View.h"

using namespace Engine;

namespace Platform {
namespace {

/// Clear pixels around something turned, into which its edges fade.
constexpr int SoftMargin = 2;

enum class Kind {
  /// Moves by fractions of a pixel, in step with the parts around it. Spare pixels keep it sharp.
  Sprite,
  /// Text and panels, which are sharpest pixel on pixel.
  Lettering,
  /// As lettering, which is also fastest, but it must meet the next tile exactly.
  Backdrop,
};

Kind KindOf(const DrawCommand& command) {
  if (!std::holds_alternative<Picture>(command.source) || command.border > 0) return Kind::Lettering;
  const Vec2 size = command.rect.Size() * command.transform.Scale();
  return size.x > View::DesignSize.x / 2 || size.y > View::DesignSize.y ? Kind::Backdrop : Kind::Sprite;
}

/// A picture of a few pixels is a plain colour, such as a curtain is made of.
bool IsSwatch(const DrawCommand& command) {
  const auto* picture = std::get_if<Picture>(&command.source);
  return picture != nullptr && picture->Size().x * picture->Size().y <= 64;
}

bool IsUpright(const Affine& transform) {
  return std::abs(transform.xAxis.y) < 0.01F && std::abs(transform.yAxis.x) < 0.01F;
}

Vec2 Nearest(Vec2 point) {
  // A little off the half, where rounding errors would send the edges of two neighbours different ways.
  return glm::floor(point + 0.49F);
}

/// The size of the raster for something that covers `shown` pixels: never much more than the target's.
Vec2 RasterSize(Vec2 shown, bool oversampled, Vec2 targetSize) {
  constexpr float OversampledArea = 600 * 600;
  constexpr float LongestSide = 8000;
  shown = glm::max(shown, 0.5F);
  const float area = shown.x * shown.y;
  const float wanted = oversampled ? glm::clamp(std::sqrt(OversampledArea / area), 1.F, 1.5F) : 1;
  // Only a turning glory of rays is both oversampled and huge, and it may be soft.
  const float greatestArea = (oversampled ? 0.6F : 2.5F) * targetSize.x * targetSize.y;
  const float allowed = std::sqrt(std::max(greatestArea, OversampledArea) / area);
  return glm::min(shown * std::min(wanted, allowed), LongestSide);
}

/// Takes the unit square, whose y points down, to where the command's rectangle is in the view.
Affine Placement(const DrawCommand& command) {
  const Rect& rect = command.rect;
  return command.transform * Affine::From({rect.min.x, rect.max.y}, 0, rect.Size() * Vec2(1, -1));
}

/// The same place, but with one raster pixel to each of the target's.
Affine OnTheGrid(const Affine& place, Vec2 rasterSize) {
  const Vec2 direction = glm::sign(Vec2(place.xAxis.x, place.yAxis.y));
  return Affine::From(Nearest(place.origin), 0, direction * rasterSize);
}

SDL_Rect WholePixels(const Rect& rect) {
  const Pixels min = Nearest(rect.min);
  const Pixels size = Pixels(Nearest(rect.max)) - min;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

Renderer::Renderer() {
#ifdef __GLIBC__
  // Left to itself, the allocator keeps the memory of large rasters long after they are freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void Renderer::DrawCommands(const DrawList& list, Pixels targetSize) {
  for (const auto& command : list.commands) DrawCommand(command, list.pixelsPerUnit, targetSize);
  cache_.EndFrame();
}

void Renderer::DrawCommand(const Engine::DrawCommand& command, float pixelsPerUnit, Vec2 targetSize) {
  const Rect unitSquare{{0, 0}, {1, 1}};
  const Affine toTarget = Affine::From(targetSize / 2.F, 0, {pixelsPerUnit, -pixelsPerUnit});
  Affine place = toTarget * Placement(command);
  Rect clip = toTarget.Bounds(command.clip).Intersection({{}, targetSize});
  const bool hasArea = std::abs(place.Determinant()) > 0.01F;
  if (!hasArea || place.Bounds(unitSquare).Intersection(clip).IsEmpty()) return;

  const Kind kind = KindOf(command);
  const bool upright = IsUpright(place);
  const bool oversampled = kind == Kind::Sprite || !upright;
  const int margin = upright ? 0 : SoftMargin;
  const auto sizeFor = [&](Vec2 shown) {
    return upright && IsSwatch(command) ? Vec2(1) : RasterSize(shown, oversampled, targetSize);
  };
  Raster& raster = cache_.Get(command, {.size = sizeFor(place.Scale()),
                                        .restingSize = sizeFor(glm::abs(command.rect.Size()) * pixelsPerUnit),
                                        .tolerance = oversampled ? 0.2F : 0,
                                        .margin = margin});

  const Vec2 inner = raster.size - 2 * margin;
  const Vec2 excess = glm::abs(inner - place.Scale());
  if (kind == Kind::Backdrop && upright) clip = clip.Intersection(place.Bounds(unitSquare));
  if (!oversampled && excess.x < 1 && excess.y < 1) place = OnTheGrid(place, inner);

  const Affine transform = place * Affine::From(-static_cast<float>(margin) / inner, 0, 1.F / inner);
  const Rect covered = transform.Bounds({{}, raster.size}).Intersection(clip);
  const SDL_Rect bounds = WholePixels(covered);
  if (bounds.w > 0 && bounds.h > 0) Put({raster, transform, bounds, Premultiplied(command.tint)});
}

}  // namespace Platform
