/*
 * Finds a picture's size in its SVG text once per application and lets all its copies share that
 * entry.
 */
#include "Engine/Drawing/Picture.h"

#include <cstdlib>
#include <map>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Engine {
namespace {

Vec2 ReadSize(const std::string& file) {
  const std::string svg = Service<Assets>().ReadBytes(file);
  const auto attribute = [&](const std::string& opening) {
    const std::size_t at = svg.find(opening);
    // A missing attribute gives `npos`, which counts as lying beyond the end of the opening tag.
    if (at > svg.find('>', svg.find("<svg"))) throw AssetError(file, "it does not state its size");
    return static_cast<float>(std::atoi(&svg[at + opening.size()]));
  };
  return {attribute(" width=\""), attribute(" height=\"")};
}

}  // namespace

Picture::Picture(const std::string& name) {
  auto& sizes = Lazy([] { return std::map<std::string, Vec2>(); });
  const std::string file = "pictures/" + name + ".svg";
  const auto known = sizes.find(file);
  // Map entries do not move when others are added, so the pointer stays good while the
  // application's slots live.
  entry_ = &*(known != sizes.end() ? known : sizes.emplace(file, ReadSize(file)).first);
}

}  // namespace Engine
