#pragma once

#include <memory>

#include "Engine/Audio/IAudioDevice.h"

namespace Platform {

/// The computer's sound output, or a silent device where there is none.
std::shared_ptr<Engine::IAudioDevice> OpenLoudspeaker();

}  // namespace Platform
