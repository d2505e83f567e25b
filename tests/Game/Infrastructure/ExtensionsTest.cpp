#include "Engine/Core/Log.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"
#include "Game/Infrastructure/Extensions/Observables.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using namespace DateTimeExtensions;
using namespace StringExtensions;
using testing::ElementsAre;
using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, OnlyABareAddressIsAValidEmail) {
  for (const char* email :
       {"a@b", "first.last+club@mail.example.org", "o'neil@x-y.example", "zoë@пример.example"}) {
    EXPECT_TRUE(IsValidEmail(email)) << email;
  }
  const std::vector<std::string> bad{
      "",      "a",      "a@",        "@b",         "a@b@c",
      " a@b",  "a@b.",   "a..b@c",    "Ann <a@b>",  "a@b\r\nBcc:c",
      "a@b,c", "\xff@b", "a\u00a0@b", {"a\0@b", 4}, std::string(100'000, '1') + "@b"};
  for (const auto& email : bad) EXPECT_FALSE(IsValidEmail(email)) << email.substr(0, 20);
}

TEST_F(ExtensionsTest, TextsAreCutAndCasedByCharactersNotBytes) {
  EXPECT_THAT(SplitByLength("aé😀cd", 2), ElementsAre("aé", "😀c", "d"));
  EXPECT_TRUE(SplitByLength("", 2).empty());
  EXPECT_THAT(Split("--a----b", "--"), ElementsAre("", "a", "", "b"));
  EXPECT_EQ(FirstCharToUpper("čeština"), "Čeština");
  EXPECT_THROW(FirstCharToUpper(""), std::invalid_argument);
  EXPECT_EQ(ToEnum<LogType>("wARNING"), LogType::Warning);
  EXPECT_THROW(ToEnum<LogType>("Warn"), std::invalid_argument);
}

TEST_F(ExtensionsTest, DatesAreReadOnlyInTheirExactForm) {
  EXPECT_EQ(ToISOString(DateTime::From({987, 6, 5, 4, 3, 2, 19'999})), "0987-06-05 04:03:02.001");
  EXPECT_EQ(FromISOString("0987-06-05 04:03:02.001"), DateTime::From({987, 6, 5, 4, 3, 2, 10'000}));
  for (const char* text :
       {"", "2024-01-01T00:00:00.000", "2023-02-29 00:00:00.000", "2024-01-01 00:00:00.0000"}) {
    EXPECT_THROW(FromISOString(text), std::invalid_argument) << text;
  }
  EXPECT_EQ(FromRoundTripString("2024-01-01T00:00:00.0000000-03:30"), DateTime::From({2024, 1, 1, 3, 30}));
}

TEST_F(ExtensionsTest, CombinedFlagsWaitForEverySource) {
  ReactiveProperty<bool> first(true);
  Event<bool> second;
  std::vector<std::pair<bool, bool>> heard;
  const Subscription listening =
      Observables::WithPrevious(Observables::AreAllTrue({first.Observe(), second.Observe()}))
          .Subscribe([&](bool previous, bool current) { heard.emplace_back(previous, current); });
  second.Emit(true);
  first.SetValue(false);
  EXPECT_THAT(heard, ElementsAre(std::pair(false, true), std::pair(true, false)));
}

}  // namespace
}  // namespace Corvel::Infrastructure
