/*
 * Converts between a date and its fixed month-first text, and keeps the text that was read so that
 * one that does not parse survives the next save.
 */
#include "Game/Player/UDateTime.h"

#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"

namespace Corvel::Multiplication {

UDateTime UDateTime::FromText(std::string text) {
  CivilTime time;
  const int fields = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day, &time.year,
                                 &time.hour, &time.minute, &time.second);
  // All six fields must be read: "12/31/2030" alone gives three and so becomes the default
  // DateTime.
  UDateTime read(fields == 6 && time.IsValid() ? DateTime::From(time) : DateTime());
  read.textRead_ = std::move(text);
  return read;
}

std::string UDateTime::ToText() const {
  // A value built from a DateTime has no text read, so here it would give an empty string.
  if (DateTimeExtensions::IsMinOrMaxValue(dateTime_)) return textRead_;
  const CivilTime time = dateTime_.Civil();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour,
                     time.minute, time.second);
}

}  // namespace Corvel::Multiplication
