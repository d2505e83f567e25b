#pragma once

#include <filesystem>

#include "Engine/Services/Random.h"
#include "playtest/Options.h"

namespace Soak {

/// Any language, store, release type, frame rate and starting level, with a remote configuration that is
/// written to `remoteDocument`.
Playtest::Options RandomOptions(std::uint32_t seed, const std::filesystem::path& remoteDocument);

Engine::Vec2 AnyWindowSize(Engine::Random& chance);

}  // namespace Soak
