#pragma once

#include "Engine/Async/Task.h"

namespace Engine {

/// The plug-in that asks a phone's graphics driver what it can do.
class ITextureFormatDetector {
 public:
  virtual ~ITextureFormatDetector() = default;

  /// Ends on the main thread, and with an error on a device that lacks the plug-in.
  virtual Task<bool> DetectAstcSupport() = 0;
};

}  // namespace Engine
