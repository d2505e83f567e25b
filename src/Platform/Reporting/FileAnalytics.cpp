/*
 * Makes each event one JSON record with its name and texts, and appends it to the object's own
 * file.
 */
#include "Platform/Reporting/FileAnalytics.h"

#include <nlohmann/json.hpp>

namespace Platform {

void FileEventAnalytics::TrackEvent(const std::string& name, const Engine::TextMap& properties) {
  file_.Append({{"name", name}, {"properties", JsonObjectOf(properties)}});
}

void FileConversionAnalytics::LogEvent(const std::string& name, const Engine::TextMap& parameters) {
  // Events before EnableCollection are dropped, not queued.
  if (collecting_) {
    file_.Append({{"name", name}, {"parameters", JsonObjectOf(parameters)}, {"userId", userId_}});
  }
}

}  // namespace Platform
