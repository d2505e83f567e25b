/*
 * Converts between ticks counted from the start of year 1 and calendar fields, and reads the
 * current time from the device's wall clock. `Now` is `UtcNow` moved by the clock's offset.
 */
#include "Engine/Core/DateTime.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/IWallClock.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

// Tick 0 falls on this day, so the conversions below add or subtract it.
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day DateOf(const CivilTime& civil) {
  return chrono::year(civil.year) / civil.month / civil.day;
}

}  // namespace

// The range checks must come before `DateOf`, because chrono's month and day cannot hold arbitrary
// integers. `ok()` then rejects days that the month lacks, such as 30 February.
bool CivilTime::IsValid() const {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) &&
         within(fraction, 0, 9'999'999);
}

// Does not check its input: 31 April comes out as 1 May.
DateTime DateTime::From(const CivilTime& civil, DateTimeKind kind) {
  const Ticks time = chrono::hours(civil.hour) + chrono::minutes(civil.minute) +
                     chrono::seconds(civil.second) + Ticks(civil.fraction);
  return {chrono::sys_days(DateOf(civil)) - FirstDay + time, kind};
}

DateTime DateTime::UtcNow() {
  const auto sinceUnixEpoch = chrono::floor<Ticks>(Service<IWallClock>().Now().time_since_epoch());
  // `FirstDay` lies before 1970, so its offset is negative and subtracting it adds the days
  // between.
  return {sinceUnixEpoch - FirstDay.time_since_epoch(), DateTimeKind::Utc};
}

DateTime DateTime::Now() {
  return {UtcNow().ticks + Service<IWallClock>().UtcOffset(), DateTimeKind::Local};
}

CivilTime DateTime::Civil() const {
  // The whole days give the date and the rest the time: 36 hours of ticks become 2 January of year
  // 1, 12:00.
  const auto days = chrono::floor<chrono::days>(ticks);
  const chrono::year_month_day date(FirstDay + days);
  const chrono::hh_mm_ss time(ticks - days);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

}  // namespace Engine
