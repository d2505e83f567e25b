#pragma once

#include <map>
#include <string>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/Asset.h"

namespace Content {

/// The run's one `T` of this name, made from `args` when it is first asked for.
template <class T, class... Args>
Ref<T> SharedAsset(const std::string& name, Args... args) {
  Ref<T>& asset = Slot<std::map<std::string, Ref<T>>>()[name];
  if (!asset) asset = Asset::Create<T>(name, std::move(args)...);
  return asset;
}

}  // namespace Content
