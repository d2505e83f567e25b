#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time as a calendar and a clock show it.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  /// The part of a second, in ticks.
  int fraction = 0;

  bool IsValid() const;
};

/// A reading of a clock between the years 1 and 9999, in ticks of 100 ns. The default is the earliest one.
/// Comparisons look at the reading only, not at its kind.
struct DateTime {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  Ticks ticks{};
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime From(const CivilTime& civil, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime MaxValue() { return From({9999, 12, 31, 23, 59, 59, 9'999'999}); }
  static DateTime UtcNow();
  static DateTime Now();

  CivilTime Civil() const;

  DateTime operator+(Ticks span) const { return {ticks + span, kind}; }
  Ticks operator-(const DateTime& earlier) const { return ticks - earlier.ticks; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace Engine
