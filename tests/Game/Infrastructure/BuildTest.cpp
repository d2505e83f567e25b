/*
 * Checks how version texts and build settings are read, and that unusable ones are refused with an
 * exception. Versions are parsed from a dotted text plus a separate build number and packed into
 * one integer. The settings check is run over a table, with one setting replaced at a time and put
 * back afterwards, so a refusal can be traced to a single name.
 */
#include <fmt/core.h>

#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Build/BuildSettingsCheck.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

TEST(BuildVersionTest, GoesFromTextToCodeAndBack) {
  // The fourth part of the text is dropped, and the build number comes from the second argument.
  const auto version = BuildVersion::Parse("3.12.5.ignored", "41");
  EXPECT_EQ(version.ToString(), "3.12.5.41");
  // Two decimal digits each for minor, patch and build: 3 * 1,000,000 + 12 * 10,000 + 5 * 100 + 41
  // = 3,120,541.
  EXPECT_EQ(version.VersionCode(), 3'120'541);
  EXPECT_EQ(BuildVersion::FromVersionCode(3'120'541), version);
  // Parts are compared as numbers. As text, "3.9" would sort after "3.12".
  EXPECT_LT(BuildVersion::Parse("3.9.99", "99"), version);
}

TEST(BuildVersionTest, RefusesWhatIsNotAVersion) {
  // Covers missing and empty parts, letters in place of or after digits, and a number too large
  // for 32 bits.
  for (const char* text : {"", "3.2", "3..0", "3.2.x", "3.2.0b", "3.2.99999999999"}) {
    EXPECT_THROW(BuildVersion::Parse(text, "1"), std::invalid_argument) << text;
  }
  EXPECT_THROW(BuildVersion::Parse("3.2.0", "1.5"), std::invalid_argument);
}

using AppBuildSettingsTest = EngineTest;

TEST_F(AppBuildSettingsTest, FollowsTheBuildSettingsAndRefusesAnUnknownName) {
  EXPECT_EQ(AppBuildSettings::ReleaseType(), ReleaseType::Production);
  Service<BuildSettings>().Override("store", "AppStoreSchool");
  EXPECT_TRUE(StoreExtensions::IsAppstoreGroup(AppBuildSettings::Store()));
  // The unknown name is accepted by the override and refused when it is read as a store.
  Service<BuildSettings>().Override("store", "CornerShop");
  EXPECT_THROW(AppBuildSettings::Store(), std::invalid_argument);
}

using BuildSettingsCheckTest = EngineTest;

TEST_F(BuildSettingsCheckTest, NamesTheFirstSettingThatTheGameCannotUse) {
  // The table pins down some fine distinctions: store names are case-sensitive, the remote
  // configuration address may be empty, a local file or plain HTTP on the loopback address, and
  // the website must not use plain HTTP. The App Store host is refused when it carries a scheme.
  struct Case {
    const char* name;
    const char* value;
    bool usable;
  };
  const Case cases[] = {
      {"releaseType", "Staging", true},
      {"releaseType", "Nightly", false},
      {"store", "AppStoreSchool", true},
      {"store", "Foo", false},
      {"store", "", false},
      {"store", "googleplay", false},
      {"version", "3.12.0", true},
      {"version", "three", false},
      {"version", "3.2", false},
      {"buildNumber", "41", true},
      {"buildNumber", "1.5", false},
      {"buildNumber", "99999999999", false},
      {"applicationIdentifier", "com.example.times_trail", true},
      {"applicationIdentifier", "", false},
      {"applicationIdentifier", "com example", false},
      {"settingsKey", "", false},
      {"remoteConfigUrl", "", true},
      {"remoteConfigUrl", "file:///tmp/remote.json", true},
      {"remoteConfigUrl", "http://127.0.0.1:8080/config", true},
      {"remoteConfigUrl", "ftp://example.com/config", false},
      {"betaServiceUrl", "", true},
      {"betaServiceUrl", "https://", false},
      {"supportEmail", "support", false},
      {"websiteUrl", "http://example.com", false},
      {"privacyPolicyUrl", "https://exa mple.com/privacy", false},
      {"appStoreHost", "https://app-store.example.com", false},
      {"appStoreId", "12a", false},
      {"samsungStoreUrl", "https://samsung-store.example.com/de", true},
      {"googlePlayStoreUrl", "market://details", false},
      {"fernhollowAppStoreChinaId", "", false},
  };
  // The unchanged settings have to pass first; otherwise the refusals below could stem from a
  // setting the case did not touch.
  CheckBuildSettings(Service<BuildSettings>());
  for (const auto& [name, value, usable] : cases) {
    const std::string shipped = Service<BuildSettings>().Get(name);
    Service<BuildSettings>().Override(name, value);
    if (usable) {
      EXPECT_NO_THROW(CheckBuildSettings(Service<BuildSettings>())) << name << "=" << value;
    } else {
      // The exact message matters, since it must name the overridden setting together with its
      // value. The lambda fetches the service itself because it captures nothing.
      EXPECT_THAT([] { CheckBuildSettings(Service<BuildSettings>()); },
                  testing::ThrowsMessage<std::invalid_argument>(
                      fmt::format("The build setting '{}' cannot be '{}'.", name, value)));
    }
    // A bad value left in place would make later usable cases fail and could be named instead of
    // the setting under test.
    Service<BuildSettings>().Override(name, shipped);
  }
}

}  // namespace
}  // namespace Corvel::Infrastructure
