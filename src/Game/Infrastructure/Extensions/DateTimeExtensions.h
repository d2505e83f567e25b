#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::DateTimeExtensions {

inline constexpr std::string_view ISODateTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";

std::string ToISOString(DateTime dateTime);
/// Throws `std::invalid_argument` for any other form than `ISODateTimeFormat`.
DateTime FromISOString(std::string_view text);

/// Loses nothing: "2024-05-17T08:30:00.0000000", then "Z" for universal time or the offset of a local one.
std::string ToRoundTripString(DateTime dateTime);
std::optional<DateTime> FromRoundTripString(std::string_view text);

bool IsMinOrMaxValue(DateTime dateTime);

}  // namespace Corvel::Infrastructure::DateTimeExtensions
