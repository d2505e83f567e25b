/*
 * Appends JSON records to a file that is opened anew for each one, after moving a file aside that
 * the new line would take past the limit.
 */
#include "Platform/Reporting/JsonLinesFile.h"

#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"

namespace Platform {

using namespace Engine;

void JsonLinesFile::Append(Json record) {
  record["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)));
  // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw and lose the
  // record.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  MakeRoomFor(line.size());
  std::ofstream stream(file_, std::ios::app | std::ios::binary);
  stream << line << std::flush;
  const bool wasFailing = std::exchange(failing_, stream.fail());
  if (failing_ && !wasFailing) Log::Warning("[Reporting]: cannot write to {}.", file_.string());
}

void JsonLinesFile::MakeRoomFor(std::size_t bytes) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  // With 524,000 bytes in the file, a line of 300 would pass the limit of 524,288, so the file is
  // renamed first. A missing file sets the error and is left to the append to create.
  if (!error && size + bytes > SizeLimit) std::filesystem::rename(file_, file_.string() + ".old", error);
}

Json JsonObjectOf(const TextMap& texts) {
  return Json::object_t(texts.begin(), texts.end());
}

}  // namespace Platform
