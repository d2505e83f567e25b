#pragma once

#include <string>

namespace Platform {

/// Where the assets are: beside the program in a build folder, or in the installation's data folder.
std::string AssetsFolder();
/// The list of the assets that the build wrote: beside the assets folder in a build folder, and inside it
/// once installed.
std::string ShippedFilesList();

}  // namespace Platform
