/*
 * Matches a game mode with a level file and a type of plan, and builds the plan in full, so a
 * fault in its levels shows at loading. Callers get either type behind the same interface.
 */
#include "Game/Problems/SectionConfigurationLoader.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"
#include "Game/Problems/LevelPlan.h"

namespace Corvel::Multiplication {
namespace {

template <class Plan>
std::shared_ptr<const ISectionConfiguration> Load(GameMode fileMode) {
  const std::string name = fmt::format("Configuration/LevelsConfiguration_{}.json", NameOf(fileMode));
  // Stands outside the try, so a failure to read the file passes through unchanged.
  const Json file = Service<Assets>().ReadJson(name);
  try {
    return std::make_shared<Plan>(file);
  } catch (const std::exception& error) {
    // Adds the file's name, which the errors thrown while building a plan do not carry.
    throw AssetError(name, error.what());
  }
}

}  // namespace

std::shared_ptr<const ISectionConfiguration> SectionConfigurationLoader::LoadFor(GameMode mode) {
  switch (mode) {
    case GameMode::x10:
    case GameMode::x12:
      return Load<JsonSectionsConfiguration>(mode);
    case GameMode::Custom:
      // Same file as x12, but its actions are read as CustomModeActionConfiguration.
      return Load<CustomModeSectionConfiguration>(GameMode::x12);
  }
  throw std::invalid_argument(fmt::format("The specified '{0}' mode is not supported", NameOf(mode)));
}

}  // namespace Corvel::Multiplication
