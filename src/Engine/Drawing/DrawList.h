#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Drawing/Picture.h"

namespace Engine {

/// Rows from the top, four bytes a pixel: red, green, blue and an opacity that is not multiplied in.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Something that makes its own pixels, such as a line of text or a frame of video. It never changes, so a
/// renderer may keep the pixels for as long as the source exists.
class IBitmapSource {
 public:
  virtual ~IBitmapSource() = default;

  /// The result is stretched over the command's `rect`, which will be about `width` by `height` pixels.
  virtual Bitmap Rasterize(int width, int height) const = 0;
};

struct DrawCommand {
  std::variant<Picture, std::shared_ptr<const IBitmapSource>> source;
  /// What the source is stretched over, before `transform`.
  Rect rect;
  /// Into the view.
  Affine transform;
  Color tint;
  /// In the view.
  Rect clip;
  /// For a nine-slice picture: how much along each edge keeps its size while the middle stretches.
  float border = 0;
};

/// One frame, back to front. The view's origin is the middle of the window and its y points up.
struct DrawList {
  Color background;
  float pixelsPerUnit = 1;
  std::vector<DrawCommand> commands;
};

}  // namespace Engine
