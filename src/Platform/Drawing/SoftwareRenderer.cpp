/*
 * Paints a draw list onto an SDL surface in memory. Draw fills the background and hands the list
 * to the base class, which calls Put for each stamp that shows. Put either copies the raster pixel
 * on pixel or samples it along each row, and both ways end in BlendRow. Draw sets the target and
 * sizes the row buffer that they share, so it must come first.
 */
#include "Platform/Drawing/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Platform {
namespace {

/// Steps along a row, from `first` up to but excluding `last`.
struct Span {
  float first;
  float last;

  /// Keeps the steps at which `start + step * slope` lies from 0 to `limit`, or just outside.
  void KeepWithin(float start, float slope, float limit) {
    // Along an axis that hardly changes, the division would blow up, so the span stays as it is.
    if (std::abs(slope) < 1e-6F) return;
    const float enters = -start / slope;
    const float leaves = (limit - start) / slope;
    // A negative slope swaps the two crossings, hence min and max. With start -3, slope 0.5 and
    // limit 10 they are 6 and 26, so steps 6 to 26 remain and last becomes 27.
    first = std::max(first, std::floor(std::min(enters, leaves)));
    last = std::min(last, std::ceil(std::max(enters, leaves)) + 1);
  }
};

}  // namespace

SdlPointer<SDL_Surface> SoftwareRenderer::NewTarget(Pixels size) {
  return Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
             "Cannot make a frame");
}

bool SoftwareRenderer::CanDrawOn(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
         surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

void SoftwareRenderer::Draw(const DrawList& list, SDL_Surface& target) {
  target_ = &target;
  sampled_.resize(target.w);
  const Pixel background = Premultiplied(list.background.WithAlpha(1));
  for (int y = 0; y < target.h; ++y) std::fill_n(TargetRow(y), target.w, background);
  DrawCommands(list, {target.w, target.h});
}

void SoftwareRenderer::Put(const Stamp& stamp) {
  // Three corners settle an affine transform: if they have merely shifted by whole pixels, so has
  // everything between them.
  const Vec2 origin = glm::round(stamp.transform.origin);
  const auto isOnlyMoved = [&](Vec2 corner) {
    return glm::distance(stamp.transform.Point(corner), origin + corner) < 0.005F;
  };
  if (isOnlyMoved({}) && isOnlyMoved({stamp.raster.size.x, 0}) && isOnlyMoved({0, stamp.raster.size.y})) {
    Copy(stamp, origin);
  } else {
    Resample(stamp);
  }
}

void SoftwareRenderer::Copy(const Stamp& stamp, Pixels origin) {
  const SDL_Rect& bounds = stamp.bounds;
  for (int y = bounds.y; y < bounds.y + bounds.h; ++y) {
    BlendRow(TargetRow(y) + bounds.x, stamp.raster.Row(y - origin.y) + (bounds.x - origin.x), bounds.w,
             stamp.tint);
  }
}

void SoftwareRenderer::Resample(const Stamp& stamp) {
  const SDL_Rect& bounds = stamp.bounds;
  const Raster& raster = stamp.raster;
  const Affine toRaster = stamp.transform.Inverse();
  for (int y = bounds.y; y < bounds.y + bounds.h; ++y) {
    // Sampling starts from the pixel's centre, hence the half.
    const Vec2 start = toRaster.Point(Vec2(bounds.x, y) + 0.5F);
    Span span{0, static_cast<float>(bounds.w)};
    span.KeepWithin(start.x, toRaster.xAxis.x, static_cast<float>(raster.size.x));
    span.KeepWithin(start.y, toRaster.xAxis.y, static_cast<float>(raster.size.y));
    if (span.last <= span.first) continue;

    // Both ends are whole numbers by now, so the casts lose nothing, and the count never exceeds
    // the target's width, which is the buffer's size.
    const auto count = static_cast<int>(span.last - span.first);
    raster.SampleLine(start + toRaster.xAxis * span.first, toRaster.xAxis, std::span(sampled_).first(count));
    BlendRow(TargetRow(y) + bounds.x + static_cast<int>(span.first), sampled_.data(), count, stamp.tint);
  }
}

Pixel* SoftwareRenderer::TargetRow(int y) const {
  // The pitch is in bytes and may include padding, so the width cannot replace it.
  return static_cast<Pixel*>(target_->pixels) + y * (target_->pitch / sizeof(Pixel));
}

}  // namespace Platform
