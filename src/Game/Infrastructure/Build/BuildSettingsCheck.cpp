/*
 * Checks the text of the build settings against a table of rules. CheckBuildSettings goes through
 * Rules in order, hands each value to the function listed beside its name and throws at the first
 * one refused. UnusableBuildSetting words that error, also for code that finds a bad value while
 * reading a setting.
 */
#include "Game/Infrastructure/Build/BuildSettingsCheck.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/core.h>

#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/Build/BuildVersion.h"
#include "Game/Infrastructure/Build/ReleaseType.h"
#include "Game/Infrastructure/Build/Store.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"

namespace Corvel::Infrastructure {
namespace {

using Kind = bool (*)(std::string_view value);

// The kind is a plain function pointer, which lets the whole table be constexpr.
struct SettingRule {
  const char* name;
  Kind kind;
};

template <class Enum>
bool IsMemberOf(std::string_view value) {
  return EnumNamed<Enum>(value).has_value();
}

bool IsText(std::string_view value) {
  return !value.empty();
}

// Sets no limit on the length, so an identifier may have more digits than an int can hold.
bool IsDigits(std::string_view value) {
  return !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
}

/// Small enough for the build's version code.
bool IsWholeNumber(std::string_view value) {
  int number = 0;
  // The digits are checked first because from_chars accepts a minus sign and stops at the first
  // other character, so "12a" would pass as 12. It then reports overflow: with a 32-bit int,
  // 2147483647 passes and 2147483648 does not.
  return IsDigits(value) &&
         std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc();
}

bool IsVersion(std::string_view value) {
  try {
    // The fixed build number keeps the verdict to the version alone. Only std::invalid_argument
    // counts as a refusal; any other exception goes on to the caller.
    BuildVersion::Parse(value, "0");
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Letters and digits are compared as ASCII ranges, so the locale has no say. Dots and underscores
// are missing on purpose of the callers: IsIdentifier adds both, while a label of a host name may
// have neither.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

/// A package name such as com.example.game.
bool IsIdentifier(std::string_view value) {
  return IsText(value) &&
         std::ranges::all_of(value, [](char c) { return IsNameCharacter(c) || c == '.' || c == '_'; });
}

bool IsHostName(std::string_view value) {
  const auto labels = StringExtensions::Split(value, ".");
  return std::ranges::all_of(labels, [](const std::string& label) {
    return IsText(label) && std::ranges::all_of(label, IsNameCharacter);
  });
}

/// The scheme, then a host with an optional port and path.
bool IsAddress(std::string_view value, std::string_view scheme) {
  if (!value.starts_with(scheme) || !value.substr(scheme.size()).starts_with("://")) return false;
  // Skips the scheme and the three characters after it: for "https" the rest starts at 5 + 3 = 8.
  const std::string_view rest = value.substr(scheme.size() + 3);
  // Refuses blanks and control characters anywhere in the rest. The character is taken as unsigned
  // because a byte above 127 could otherwise be negative and be refused as well.
  if (std::ranges::any_of(rest, [](unsigned char c) { return c <= ' '; })) return false;
  // The host ends at the first of these characters, or at the end if there is none: "host:80/a"
  // gives "host". The port and the path are not checked further.
  return IsHostName(rest.substr(0, rest.find_first_of(":/?#")));
}

bool IsHttpsAddress(std::string_view value) {
  return IsAddress(value, "https");
}

/// Where the game may fetch a document from, if anywhere.
bool IsOptionalAddress(std::string_view value) {
  // The prefix itself has 8 characters, so at least one more must follow it. An empty value passes
  // too, which makes the setting optional.
  const bool isFile = value.starts_with("file:///") && value.size() > 8;
  return value.empty() || isFile || IsAddress(value, "http") || IsAddress(value, "https");
}

bool IsEmailAddress(std::string_view value) {
  return StringExtensions::IsValidEmail(value);
}

// The order decides which of several bad settings is reported. A setting that is not listed here
// is not checked.
constexpr std::array Rules{
    SettingRule{"releaseType", IsMemberOf<ReleaseType>},
    SettingRule{"store", IsMemberOf<Store>},
    SettingRule{"version", IsVersion},
    SettingRule{"buildNumber", IsWholeNumber},
    SettingRule{"applicationIdentifier", IsIdentifier},
    SettingRule{"settingsKey", IsText},
    SettingRule{"remoteConfigUrl", IsOptionalAddress},
    SettingRule{"betaServiceUrl", IsOptionalAddress},
    SettingRule{"supportEmail", IsEmailAddress},
    SettingRule{"websiteUrl", IsHttpsAddress},
    SettingRule{"privacyPolicyUrl", IsHttpsAddress},
    SettingRule{"appStoreHost", IsHostName},
    SettingRule{"appStoreId", IsDigits},
    SettingRule{"amazonStoreUrl", IsHttpsAddress},
    SettingRule{"samsungStoreUrl", IsHttpsAddress},
    SettingRule{"googlePlayStoreUrl", IsHttpsAddress},
    SettingRule{"huaweiStoreUrl", IsHttpsAddress},
    SettingRule{"galaxyStoreUrl", IsHttpsAddress},
    SettingRule{"yarrowdalePackageId", IsIdentifier},
    SettingRule{"yarrowdaleAppStoreId", IsDigits},
    SettingRule{"yarrowdaleAppStoreChinaId", IsDigits},
    SettingRule{"yarrowdaleAppStoreArabicId", IsDigits},
    SettingRule{"fernhollowPackageId", IsIdentifier},
    SettingRule{"fernhollowAppStoreId", IsDigits},
    SettingRule{"fernhollowAppStoreChinaId", IsDigits},
};

}  // namespace

void CheckBuildSettings(const BuildSettings& settings) {
  for (const auto& [name, kind] : Rules) {
    if (const std::string& value = settings.Get(name); !kind(value)) throw UnusableBuildSetting(name, value);
  }
}

// Only builds the exception; throwing it is up to the caller.
std::invalid_argument UnusableBuildSetting(const std::string& name, const std::string& value) {
  return std::invalid_argument(fmt::format("The build setting '{}' cannot be '{}'.", name, value));
}

}  // namespace Corvel::Infrastructure
