#include "Platform/Drawing/RasterCache.h"

#include <algorithm>

#include <glm/exponential.hpp>

#include "Platform/Drawing/Rasterize.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr int FramesToSettle = 6;
constexpr float LeastStandInRatio = 0.75F;
constexpr float GreatestStandInRatio = 1.8F;

// A small picture, such as a mouth or a spark, is likely to come back and costs little to keep.
constexpr int SmallArea = 200 * 200;
constexpr int FramesToKeepSmall = 300;
constexpr int FramesToKeepLarge = 5;

/// Rounds up, but forgives a rounding error.
Pixels WholePixels(Vec2 size) {
  // 100.005 becomes 100 and 100.02 becomes 101. Neither side falls below 1.
  return glm::max(Pixels(glm::ceil(size - 0.01F)), 1);
}

/// The resting size, halved or doubled until it can stand in.
Vec2 StandInSize(const RasterCache::Request& request) {
  return request.restingSize * glm::exp2(glm::ceil(glm::log2(request.size / request.restingSize / 1.2F)));
}

}  // namespace

Raster& RasterCache::Get(const DrawCommand& command, const Request& request) {
  const bool isPlainPicture = std::holds_alternative<Picture>(command.source) && command.border <= 0;
  Entry& entry = entries_.try_emplace(KeyOf(command, request.margin), frame_, isPlainPicture).first->second;

  Pixels size = WholePixels(request.size);
  Version* version = Nearest(entry, size, 1 - request.tolerance, 1 + request.tolerance);
  // Something new is rasterized at its exact size at once. HasSettled also records the demand, so
  // it has to be asked in every frame in which no version fits.
  if (version == nullptr && entry.firstSeen != frame_ && !HasSettled(entry, request)) {
    version = Nearest(entry, size, LeastStandInRatio, GreatestStandInRatio);
    size = WholePixels(StandInSize(request));
    if (version == nullptr) version = Nearest(entry, size, 1, 1);
  }
  if (version == nullptr) {
    // Versions live in a list, so adding one leaves references given out earlier in the frame
    // valid.
    version = &entry.versions.emplace_back(size, Rasterize(command, size, request.margin));
  }
  version->lastUsed = frame_;
  return version->raster;
}

void RasterCache::EndFrame() {
  for (auto& [key, entry] : entries_) {
    // A size that was not asked for in this frame loses its count and starts again from zero.
    std::erase_if(entry.demands, [this](const Demand& demand) { return demand.last != frame_; });
    std::erase_if(entry.versions, [&](const Version& version) {
      const bool isSmall = entry.isPlainPicture && version.requested.x * version.requested.y <= SmallArea;
      return frame_ - version.lastUsed >= (isSmall ? FramesToKeepSmall : FramesToKeepLarge);
    });
  }
  std::erase_if(entries_, [](const auto& keyAndEntry) {
    // Only the key still holds the bitmap source, so nobody can draw it again. Pictures have a
    // null pointer there, whose count is 0.
    const bool isAbandoned = std::get<1>(keyAndEntry.first).use_count() == 1;
    return isAbandoned || keyAndEntry.second.versions.empty();
  });
  ++frame_;
}

RasterCache::Key RasterCache::KeyOf(const DrawCommand& command, int margin) {
  const auto* picture = std::get_if<Picture>(&command.source);
  if (picture == nullptr) return {"", std::get<1>(command.source), 0, 0, 0, margin};
  // A nine-slice looks different at each size, so its rounded size is part of the key. A plain
  // picture leaves zeros, and all its sizes share one entry.
  const Vec2 sliced = command.border > 0 ? glm::round(command.rect.Size()) : Vec2();
  return {picture->File(), nullptr, sliced.x, sliced.y, command.border, margin};
}

RasterCache::Version* RasterCache::Nearest(Entry& entry, Vec2 size, float leastRatio, float greatestRatio) {
  Version* nearest = nullptr;
  const auto distance = [size](const Version& version) {
    return glm::distance(Vec2(version.requested), size);
  };
  for (Version& version : entry.versions) {
    const Vec2 ratio = Vec2(version.requested) / size;
    // Clamping changes the ratio if either axis is out of bounds, so a version must fit in both
    // width and height.
    if (glm::clamp(ratio, leastRatio, greatestRatio) != ratio) continue;
    if (nearest == nullptr || distance(version) < distance(*nearest)) nearest = &version;
  }
  return nearest;
}

bool RasterCache::HasSettled(Entry& entry, const Request& request) const {
  const float slack = 0.01F + glm::length(request.size) * request.tolerance / 4;
  for (Demand& demand : entry.demands) {
    // The demand keeps the size it began with, so a slow drift in the end leaves the slack and
    // starts a new count.
    if (glm::distance(demand.size, request.size) > slack) continue;
    demand.last = frame_;
    // A size first asked for in frame 10 has settled in frame 16.
    return frame_ - demand.first >= FramesToSettle;
  }
  entry.demands.push_back({request.size, frame_, frame_});
  return false;
}

}  // namespace Platform
