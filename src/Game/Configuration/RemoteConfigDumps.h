#pragma once

#include <string>

#include "Engine/Services/RuntimeConfig.h"
#include "Game/Configuration/RemoteConfigEnvironment.h"
#include "Game/Configuration/RemoteConfigRegistry.h"

// The remote configuration as lines of text, for the log and the development menu.

namespace Corvel::Multiplication {

namespace RemoteConfigRegistryExtensions {

/// The values that the game uses.
std::string DumpAllSettings(const RemoteConfigRegistry& registry,
                            const RemoteConfigEnvironment& environmentInfo);

}  // namespace RemoteConfigRegistryExtensions

namespace RuntimeConfigExtensions {

/// The values that the server sent.
std::string DumpAllSettings(const RuntimeConfig& runtimeConfig);

}  // namespace RuntimeConfigExtensions
}  // namespace Corvel::Multiplication
