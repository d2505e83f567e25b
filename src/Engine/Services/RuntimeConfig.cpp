/*
 * Parses an entry's JSON text anew at each read and returns it only if its type matches the
 * fallback's.
 */
#include "Engine/Services/RuntimeConfig.h"

#include <nlohmann/json.hpp>

#include "Engine/Services/UntrustedJson.h"

namespace Engine {
namespace {

// A missing key becomes JSON null, which fails every type check below.
Json ValueOf(const TextMap& entries, const std::string& key) {
  return entries.Contains(key) ? ParseUntrustedJson(entries.At(key)) : Json();
}

}  // namespace

bool RuntimeConfig::Get(const std::string& key, bool fallback) const {
  const Json value = ValueOf(entries, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

int RuntimeConfig::Get(const std::string& key, int fallback) const {
  const Json value = ValueOf(entries, key);
  // Converting 3000000000 to `int` changes it, so the comparison fails and the fallback is used.
  // 3.0 is no integer to the parser either.
  const bool fits = value.is_number_integer() && value.get<double>() == value.get<int>();
  return fits ? value.get<int>() : fallback;
}

std::string RuntimeConfig::Get(const std::string& key, const std::string& fallback) const {
  const Json value = ValueOf(entries, key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

}  // namespace Engine
