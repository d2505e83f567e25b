#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Engine {

/// A vector picture of the assets, named by its path in `pictures/` without the extension: "ui/coin". It is
/// cheap to copy and has no pixels; the renderer makes those at the size shown. A default one shows nothing.
class Picture final {
 public:
  Picture() = default;
  /// Throws an `AssetError` when there is no such picture.
  Picture(const std::string& name);
  Picture(const char* name) : Picture(std::string(name)) {}

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const Picture&) const = default;

  /// The asset's path.
  const std::string& File() const { return entry_->first; }
  /// In design pixels.
  Vec2 Size() const { return entry_ != nullptr ? entry_->second : Vec2(); }

 private:
  const std::pair<const std::string, Vec2>* entry_ = nullptr;
};

}  // namespace Engine
