/*
 * Fills a temporary folder with links to the listed assets, keeping their subfolders. Tests then
 * remove or replace the links, never the assets.
 */
#include "Support/ShippedCopy.h"

#include <filesystem>
#include <fstream>

#include "Platform/AssetsFolder.h"

ShippedCopy::ShippedCopy() {
  // A relative target would be resolved from the folder of the link, not from the working
  // directory.
  const std::filesystem::path assets = std::filesystem::absolute(Platform::AssetsFolder());
  std::ifstream list(Platform::ShippedFilesList());
  for (std::string name; std::getline(list, name);) {
    if (name.empty()) continue;
    const std::filesystem::path link = folder_.path / name;
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(assets / name, link);
  }
}

void ShippedCopy::Remove(const std::string& name) const {
  std::filesystem::remove(folder_.path / name);
}

void ShippedCopy::Replace(const std::string& name, const std::string& content) const {
  // Without this the stream would follow the link and overwrite the asset itself.
  Remove(name);
  std::ofstream(folder_.path / name) << content;
}
