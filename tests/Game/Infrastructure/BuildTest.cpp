#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

TEST(BuildVersionTest, GoesFromTextToCodeAndBack) {
  const auto version = BuildVersion::Parse("3.12.5.ignored", "41");
  EXPECT_EQ(version.ToString(), "3.12.5.41");
  EXPECT_EQ(version.VersionCode(), 3'120'541);
  EXPECT_EQ(BuildVersion::FromVersionCode(3'120'541), version);
  EXPECT_LT(BuildVersion::Parse("3.9.99", "99"), version);
}

TEST(BuildVersionTest, RefusesWhatIsNotAVersion) {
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
  Service<BuildSettings>().Override("store", "CornerShop");
  EXPECT_THROW(AppBuildSettings::Store(), std::invalid_argument);
}

}  // namespace
}  // namespace Corvel::Infrastructure
