#pragma once

#include <string>

#include "Engine/Core/EnumName.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::App {

/// The maker's other games.
BOOST_DEFINE_ENUM_CLASS(TarnwellApp, Yarrowdale, Fernhollow)

/// Says which game the button on its object stands for.
struct TarnwellAppComponent final : Component {
  TarnwellApp app{};
};

/// A game's page in the build's store. Each throws where the game is not sold.
namespace TarnwellAppsExtensions {

std::string GetDownloadPageLink(TarnwellApp app);
std::string GetYarrowdalesAppLink();
std::string GetFernhollowAppLink();

}  // namespace TarnwellAppsExtensions
}  // namespace Corvel::App
