/*
 * Writes and reads dates in two fixed layouts, one with milliseconds and one with seven fraction
 * digits and an optional zone. The format strings drive both directions: they give the length, the
 * separators and the place of each field. Reading checks the shape first, then the values, and
 * only then converts.
 */
#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Core/Device.h"
#include "Engine/Services/IWallClock.h"

namespace Corvel::Infrastructure::DateTimeExtensions {
namespace {

using std::chrono::minutes;

constexpr std::string_view RoundTripFormat = "yyyy-MM-ddTHH:mm:ss.fffffff";
// The fraction follows 10 characters of date, a separator, 8 of time and a dot, in both formats.
constexpr std::size_t FractionStart = 20;
constexpr std::size_t TickDigits = 7;

// Format letters stand for one digit each, and other characters, `T` among them, must match
// exactly. Texts of different length are never equal, so a match also proves the length.
bool Fits(std::string_view text, std::string_view format) {
  return std::ranges::equal(text, format, [](char actual, char wanted) {
    const bool isDigit = std::string_view("yMdHmsf").find(wanted) != std::string_view::npos;
    return isDigit ? actual >= '0' && actual <= '9' : actual == wanted;
  });
}

// Ignores conversion errors, so it must be given only digits that `Fits` has accepted. Seven at
// most fit an `int`.
int Number(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

/// The two formats differ only in what parts the date from the time, and in their length.
std::string Format(DateTime dateTime, std::string_view format) {
  const CivilTime t = dateTime.Civil();
  const std::string full = fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}.{:07}", t.year, t.month, t.day,
                                       format[10], t.hour, t.minute, t.second, t.fraction);
  // The shorter format cuts digits off without rounding: a fraction of 9999999 becomes 999.
  return full.substr(0, format.size());
}

std::optional<DateTime> Parse(std::string_view text, std::string_view format) {
  if (!Fits(text, format)) return std::nullopt;
  const auto field = [&](std::string_view name) {
    return Number(text.substr(format.find(name), name.size()));
  };
  std::string fraction(text.substr(FractionStart));
  // Zeros on the right keep the value: "123" milliseconds become 1230000 ticks.
  fraction.resize(TickDigits, '0');
  const CivilTime civil{field("yyyy"), field("MM"), field("dd"),     field("HH"),
                        field("mm"),   field("ss"), Number(fraction)};
  // The shape alone would let month 13 through, so the values are tested before the conversion.
  return civil.IsValid() ? std::optional(DateTime::From(civil)) : std::nullopt;
}

}  // namespace

std::string ToISOString(DateTime dateTime) {
  return Format(dateTime, ISODateTimeFormat);
}

DateTime FromISOString(std::string_view text) {
  if (const auto dateTime = Parse(text, ISODateTimeFormat)) return *dateTime;
  throw std::invalid_argument(fmt::format("'{}' is not a date of the form {}.", text, ISODateTimeFormat));
}

std::string ToRoundTripString(DateTime dateTime) {
  std::string reading = Format(dateTime, RoundTripFormat);
  if (dateTime.kind == DateTimeKind::Unspecified) return reading;
  if (dateTime.kind == DateTimeKind::Utc) return reading + "Z";
  // The offset is in minutes. Sign and size are written apart, so -210 gives "-03:30" with no
  // second minus.
  const auto offset = Service<IWallClock>().UtcOffset().count();
  const char sign = offset < 0 ? '-' : '+';
  return fmt::format("{}{}{:02}:{:02}", reading, sign, std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<DateTime> FromRoundTripString(std::string_view text) {
  const auto reading = Parse(text.substr(0, RoundTripFormat.size()), RoundTripFormat);
  if (!reading) return std::nullopt;
  // A text shorter than the format has already returned, so this `substr` cannot throw.
  const std::string_view zone = text.substr(RoundTripFormat.size());
  if (zone.empty()) return reading;
  if (zone == "Z") return DateTime{reading->ticks, DateTimeKind::Utc};
  if (!Fits(zone, "+HH:mm") && !Fits(zone, "-HH:mm")) return std::nullopt;

  const minutes distance(Number(zone.substr(1, 2)) * 60 + Number(zone.substr(4)));
  // Takes off the written offset to reach universal time, then adds the device's own: 08:30+02:00
  // is 06:30 universal, and 03:00 on a device at -03:30. The clamp below keeps a date near either
  // end of the range within it.
  const DateTime::Ticks local =
      reading->ticks - (zone[0] == '-' ? -distance : distance) + Service<IWallClock>().UtcOffset();
  return DateTime{std::clamp(local, DateTime().ticks, DateTime::MaxValue().ticks), DateTimeKind::Local};
}

bool IsMinOrMaxValue(DateTime dateTime) {
  return dateTime == DateTime() || dateTime == DateTime::MaxValue();
}

}  // namespace Corvel::Infrastructure::DateTimeExtensions
