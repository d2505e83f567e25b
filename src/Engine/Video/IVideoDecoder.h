#pragma once

#include <memory>

#include "Engine/Drawing/DrawList.h"
#include "Engine/Video/VideoClip.h"

namespace Engine {

/// A clip that has been opened.
class IVideoStream {
 public:
  virtual ~IVideoStream() = default;

  virtual float Length() const = 0;
  /// In pixels.
  virtual Vec2 Size() const = 0;
  /// The frame that shows at a moment, or the last one after the end. A stream only goes forward.
  virtual std::shared_ptr<const IBitmapSource> FrameAt(float seconds) = 0;
};

class IVideoDecoder {
 public:
  virtual ~IVideoDecoder() = default;

  /// Throws an `AssetError` for a clip that is missing or is no video.
  virtual std::unique_ptr<IVideoStream> Open(const VideoClip& clip) = 0;
};

}  // namespace Engine
