#pragma once

#include <memory>

#include "Game/Player/GameMode.h"
#include "Game/Problems/ISectionConfiguration.h"

namespace Corvel::Multiplication::SectionConfigurationLoader {

/// Reads the level file of a mode. The custom mode plays the levels of `x12`.
std::shared_ptr<const ISectionConfiguration> LoadFor(GameMode mode);

}  // namespace Corvel::Multiplication::SectionConfigurationLoader
