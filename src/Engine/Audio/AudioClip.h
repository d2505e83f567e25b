#pragma once

#include <string>

namespace Engine {

/// A sound of the assets, named by its path in `sounds/` without the extension: "tap". It has no samples; the
/// device reads those. A default one plays nothing.
class AudioClip final {
 public:
  AudioClip() = default;
  /// Throws an `AssetError` when there is no such sound.
  AudioClip(std::string name);
  AudioClip(const char* name) : AudioClip(std::string(name)) {}

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const AudioClip&) const = default;

  const std::string& Name() const { return name_; }
  /// The asset's path.
  std::string File() const { return "sounds/" + name_ + ".ogg"; }
  /// Music is long, so it is decoded as it plays, one piece at a time.
  bool IsMusic() const { return name_.starts_with("music"); }

 private:
  std::string name_;
};

}  // namespace Engine
