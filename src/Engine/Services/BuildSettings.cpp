/*
 * Keeps a flat map of text values read from one JSON asset, where a run can replace a value but
 * not add one.
 */
#include "Engine/Services/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "Engine/Services/Assets.h"

namespace Engine {

BuildSettings::BuildSettings(const Assets& assets) {
  // A value that is not a string throws a JSON exception here, not an `AssetError`.
  assets.ReadJson("build-settings.json").get_to(values_);
}

const std::string& BuildSettings::Get(const std::string& name) const {
  Require(name);
  return values_.at(name);
}

void BuildSettings::Override(const std::string& name, std::string value) {
  Require(name);
  values_[name] = std::move(value);
}

void BuildSettings::Require(const std::string& name) const {
  if (!values_.contains(name)) throw std::invalid_argument("There is no build setting '" + name + "'.");
}

}  // namespace Engine
