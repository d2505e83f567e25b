#pragma once

#include "Engine/Video/IVideoDecoder.h"

namespace Platform {

/// Reads Theora in an Ogg file. It needs no display, and decodes only up to the frames that are asked for.
class TheoraDecoder final : public Engine::IVideoDecoder {
 public:
  std::unique_ptr<Engine::IVideoStream> Open(const Engine::VideoClip& clip) override;
};

}  // namespace Platform
