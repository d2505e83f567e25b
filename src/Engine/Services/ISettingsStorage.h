#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Where the stored settings last from one run to the next.
class ISettingsStorage {
 public:
  /// The new value of each key; none deletes it.
  using Changes = std::map<std::string, std::optional<std::string>>;

  virtual ~ISettingsStorage() = default;

  virtual std::map<std::string, std::string> Load() = 0;
  /// Stores all of the changes durably, or none of them and throws.
  virtual void Commit(const Changes& changes) = 0;
};

}  // namespace Engine
