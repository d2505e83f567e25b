#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "Engine/Drawing/DrawList.h"
#include "Platform/Drawing/Raster.h"

namespace Platform {

/// Keeps rasters for as long as they are drawn. While the size of something changes, any raster that is near
/// it stands in; once the size has settled it gets one of its own.
class RasterCache final {
 public:
  struct Request {
    /// The best size for the raster.
    Engine::Vec2 size;
    /// What `size` would be without the command's scale, which is where most animations come to rest.
    Engine::Vec2 restingSize;
    /// By what share of `size` a raster may differ and be just as good.
    float tolerance = 0;
    int margin = 0;
  };

  /// The raster lasts until the frame ends, at least.
  Raster& Get(const Engine::DrawCommand& command, const Request& request);
  void EndFrame();

 private:
  struct Version {
    Pixels requested;
    Raster raster;
    std::int64_t lastUsed;
  };

  /// A size that has been asked for in every frame from `first` to `last`.
  struct Demand {
    Engine::Vec2 size;
    std::int64_t first;
    std::int64_t last;
  };

  struct Entry {
    std::int64_t firstSeen;
    bool isPlainPicture;
    std::list<Version> versions;
    std::vector<Demand> demands;
  };

  /// The picture or the bitmap source; the width, height and border of a nine-slice; the margin.
  using Key = std::tuple<std::string, std::shared_ptr<const Engine::IBitmapSource>, float, float, float, int>;

  static Key KeyOf(const Engine::DrawCommand& command, int margin);
  static Version* Nearest(Entry& entry, Engine::Vec2 size, float leastRatio, float greatestRatio);
  bool HasSettled(Entry& entry, const Request& request) const;

  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace Platform
