#pragma once

#include <string>

namespace Platform {

/// Where the assets are: beside the program in a build folder, or in the installation's data folder.
std::string AssetsFolder();

}  // namespace Platform
