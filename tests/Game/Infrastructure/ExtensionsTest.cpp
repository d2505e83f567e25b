/*
 * Exercises the helper functions for text, dates, collections, streams and tasks, mostly at their
 * edges: empty input, multi-byte characters, ties and late subscribers. Most tests call a helper
 * directly and compare its result or exception. Those for streams collect what subscribers hear in
 * a list, so that the order of notifications is checked too.
 */
#include <list>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Infrastructure/Extensions/CollectionExtensions.h"
#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"
#include "Game/Infrastructure/Extensions/EnumerableExtensions.h"
#include "Game/Infrastructure/Extensions/ObjectExtensions.h"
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
  // Besides malformed addresses this holds a display name, a line break that would add a mail
  // header, invalid UTF-8, a no-break space and an overlong name. The explicit length of 4 keeps
  // the zero byte inside the string, which would otherwise end at "a".
  const std::vector<std::string> bad{
      "",      "a",      "a@",        "@b",         "a@b@c",
      " a@b",  "a@b.",   "a..b@c",    "Ann <a@b>",  "a@b\r\nBcc:c",
      "a@b,c", "\xff@b", "a\u00a0@b", {"a\0@b", 4}, std::string(100'000, '1') + "@b"};
  for (const auto& email : bad) EXPECT_FALSE(IsValidEmail(email)) << email.substr(0, 20);
}

TEST_F(ExtensionsTest, TextsAreCutAndCasedByCharactersNotBytes) {
  // Five characters in nine bytes: é takes two bytes and the emoji four, and neither may be cut
  // apart.
  EXPECT_THAT(SplitByLength("aé😀cd", 2), ElementsAre("aé", "😀c", "d"));
  EXPECT_TRUE(SplitByLength("", 2).empty());
  // A separator at the start and two in a row yield empty pieces, which are kept.
  EXPECT_THAT(Split("--a----b", "--"), ElementsAre("", "a", "", "b"));
  EXPECT_EQ(FirstCharToUpper("čeština"), "Čeština");
  EXPECT_THROW(FirstCharToUpper(""), std::invalid_argument);
  // Letter case is ignored, but the whole name is required, so "Warn" is refused.
  EXPECT_EQ(ToEnum<LogType>("wARNING"), LogType::Warning);
  EXPECT_THROW(ToEnum<LogType>("Warn"), std::invalid_argument);
}

TEST_F(ExtensionsTest, DatesAreReadOnlyInTheirExactForm) {
  // The last field counts units of 100 nanoseconds, 10,000 to a millisecond. 19,999 is cut down to
  // .001, not rounded up, and reading the text back gives 10,000.
  EXPECT_EQ(ToISOString(DateTime::From({987, 6, 5, 4, 3, 2, 19'999})), "0987-06-05 04:03:02.001");
  EXPECT_EQ(FromISOString("0987-06-05 04:03:02.001"), DateTime::From({987, 6, 5, 4, 3, 2, 10'000}));
  // Refused are the empty text, a T between date and time, a 29 February outside a leap year, and
  // a fourth decimal.
  for (const char* text :
       {"", "2024-01-01T00:00:00.000", "2023-02-29 00:00:00.000", "2024-01-01 00:00:00.0000"}) {
    EXPECT_THROW(FromISOString(text), std::invalid_argument) << text;
  }
  // A local midnight at offset -03:30 is 03:30 in UTC.
  EXPECT_EQ(FromRoundTripString("2024-01-01T00:00:00.0000000-03:30"), DateTime::From({2024, 1, 1, 3, 30}));
}

TEST_F(ExtensionsTest, CombinedFlagsWaitForEverySource) {
  ReactiveProperty<bool> first(true);
  Event<bool> second;
  std::vector<std::pair<bool, bool>> heard;
  const Subscription listening =
      Observables::WithPrevious(Observables::AreAllTrue({first.Observe(), second.Observe()}))
          .Subscribe([&](bool previous, bool current) { heard.emplace_back(previous, current); });
  // The property already has a value but the event has none, so nothing is heard until now. The
  // first pair takes false as its previous value.
  second.Emit(true);
  first.SetValue(false);
  EXPECT_THAT(heard, ElementsAre(std::pair(false, true), std::pair(true, false)));
}

TEST_F(ExtensionsTest, MinByTakesTheEarliestSmallestKeyAndPassesOverMissingOnes) {
  using namespace EnumerableExtensions;
  const std::vector<std::string> words{"", "three", "a", "", "b"};
  const auto length = [](const std::string& word) {
    return word.empty() ? std::nullopt : std::optional(word.size());
  };
  // Empty words have no key and are passed over; "a" and "b" tie at 1, and the earlier one wins.
  // With std::string::size the empty word has the key 0 and wins instead.
  EXPECT_EQ(MinBy(words, length), "a");
  EXPECT_EQ(MinBy(words, &std::string::size), "");
  EXPECT_THROW(MinBy(std::vector<std::string>(), length), std::invalid_argument);
  // Five words, but the empty one occurs twice.
  EXPECT_EQ(ToHashSet(words).size(), 4U);
}

TEST_F(ExtensionsTest, ALazyListIsFilledOnceAndItsNodesKnowTheirNeighbours) {
  using namespace LinkedListNodeExtensions;
  std::optional<std::list<int>> field;
  const auto list = [&]() -> auto& {
    // The filler runs while the field is still empty. Filling it again on later calls would lose
    // the 3 pushed below. Both lambdas return references, because a copy would leave the field
    // itself untouched.
    return *ObjectExtensions::GetField([&]() -> auto& { return field; }, [&] { field = {1, 2}; });
  };
  list().push_back(3);
  EXPECT_TRUE(HasNextNode(list(), FindOrThrow(list(), 2)));
  EXPECT_FALSE(HasNextNode(list(), FindOrThrow(list(), 3)));
  EXPECT_FALSE(HasPreviousNode(list(), FindOrThrow(list(), 1)));
  EXPECT_THROW(FindOrThrow(list(), 4), std::invalid_argument);
}

TEST_F(ExtensionsTest, AStreamOfATaskTellsEarlyAndLateSubscribersHowItEnded) {
  const CancellationSource source;
  const auto completes = AsyncTaskExtensions::ToObservable(Delay(1));
  const auto fails = AsyncTaskExtensions::ToObservable(Delay(1, source.Token()));
  std::vector<bool> failures;
  const auto note = [&](const std::exception_ptr& error) { failures.push_back(error != nullptr); };
  // Records true for a failure and false for normal completion.
  Subscription listening = completes.Subscribe(note);
  source.Cancel();
  // The task was cancelled before this subscription, and the subscriber still hears of it at once,
  // hence the leading true.
  listening += fails.Subscribe(note);
  Wait(1);
  // Subscribed after the delay has completed, this one is told too and adds the second false.
  listening += completes.Subscribe(note);
  EXPECT_THAT(failures, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace Corvel::Infrastructure
