/*
 * Compares the list of shipped names with the assets folder, and lets the `Assets` be made only
 * when the whole list has passed.
 */
#include "Platform/ShippedFiles.h"

#include <fstream>

#include <unistd.h>

#include "Platform/AssetsFolder.h"

namespace Platform {

using namespace Engine;

void CheckShippedFiles(const std::filesystem::path& folder, const std::filesystem::path& list) {
  std::ifstream names(list);
  if (!names) throw AssetError(list.filename().string(), "it is not in " + list.parent_path().string());
  for (std::string name; std::getline(names, name);) {
    // An empty name would stand for the folder itself and be reported as not a file.
    if (name.empty()) continue;
    const std::filesystem::path file = folder / name;
    std::error_code unknown;
    // The error code keeps status from throwing its own exception, so a failure ends as an
    // AssetError that names the file.
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    if (!std::filesystem::exists(status)) throw AssetError(name, "it is not in " + folder.string());
    if (!std::filesystem::is_regular_file(status)) throw AssetError(name, "it is not a file");
    if (access(file.c_str(), R_OK) != 0) throw AssetError(name, "it cannot be read");
  }
}

Assets& MakeCheckedAssets(Device& device, const std::filesystem::path& folder) {
  CheckShippedFiles(folder, ShippedFilesList());
  return device.Make<Assets>(folder.string());
}

}  // namespace Platform
