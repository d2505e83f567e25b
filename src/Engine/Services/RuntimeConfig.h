#pragma once

#include <string>

#include "Engine/Core/TextMap.h"

namespace Engine {

enum class ConfigOrigin { Default, Cached, Remote };

/// The remotely set values. A key that is missing, or whose value has another type, reads as the fallback.
struct RuntimeConfig {
  ConfigOrigin origin = ConfigOrigin::Default;
  /// Empty unless the server put this player into a group.
  std::string assignmentId;
  std::string environmentId;
  /// The JSON text of each key's value, in the server's order.
  TextMap entries;

  bool Get(const std::string& key, bool fallback) const;
  int Get(const std::string& key, int fallback) const;
  std::string Get(const std::string& key, const std::string& fallback) const;
  /// A literal would silently pick the truth-value form.
  void Get(const std::string& key, const char* fallback) const = delete;
};

}  // namespace Engine
