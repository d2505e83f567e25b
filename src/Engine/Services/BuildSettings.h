#pragma once

#include <map>
#include <string>

namespace Engine {

class Assets;

/// What a publisher decides for one build: store, version, addresses. It is read from the assets at start, so
/// one program can be tried as any build. Reached as `Service<BuildSettings>()`.
class BuildSettings final {
 public:
  explicit BuildSettings(const Assets& assets);

  /// Both throw for a name that the record does not have.
  const std::string& Get(const std::string& name) const;
  void Override(const std::string& name, std::string value);

 private:
  void Require(const std::string& name) const;

  std::map<std::string, std::string> values_;
};

}  // namespace Engine
