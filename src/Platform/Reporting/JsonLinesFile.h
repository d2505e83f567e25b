#pragma once

#include <cstdint>
#include <filesystem>

#include "Engine/Core/Json.h"
#include "Engine/Core/TextMap.h"

namespace Platform {

/// A file of records, one a line, that cannot fill the disk: a full file replaces its ".old" predecessor.
class JsonLinesFile final {
 public:
  static constexpr std::uintmax_t SizeLimit = 512 * 1024;

  explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

  /// Adds the time to the record. One that cannot be written is lost; the first of a row of those is logged.
  void Append(Engine::Json record);

 private:
  void MakeRoomFor(std::size_t bytes) const;

  std::filesystem::path file_;
  bool failing_ = false;
};

Engine::Json JsonObjectOf(const Engine::TextMap& texts);

}  // namespace Platform
