/*
 * Tests events, properties, commands and stream operators in cases where order matters. Handlers
 * append what they hear to a list, and the expected list shows which values arrived and which were
 * held back. Subscribing to a property delivers its current value at once, so the lists start with
 * it.
 */
#include "Engine/Async/Waits.h"
#include "Engine/Reactive/Command.h"
#include "Engine/Reactive/Operators.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using ReactiveTest = EngineTest;

TEST_F(ReactiveTest, HandlersMayChangeTheSubscribersOrFail) {
  Event<int> event;
  std::vector<std::string> heard;
  Subscription ended;
  Subscription all = event.Subscribe([&](int) {
    // This ends a subscription whose turn is still to come, so it must not be called any more in
    // this round.
    ended.Clear();
    // A handler added during a round is not called in that round.
    all += event.Subscribe([&](int) { heard.emplace_back("newcomer"); });
    throw std::runtime_error("broken handler");
  });
  ended = event.Subscribe([&](int) { heard.emplace_back("ended"); });
  all += event.Subscribe([&](int) { heard.emplace_back("last"); });

  event.Emit(1);

  // The exception is reported, and the handlers after it still run.
  EXPECT_THAT(heard, ElementsAre("last"));
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(ReactiveTest, NobodyIsLeftWithAValueThatAHandlerHasReplaced) {
  ReactiveProperty<int> value;
  std::vector<int> seen;
  // Setting 99 makes this handler set 10 in the middle of the round. The second subscriber then
  // hears 10 and not the outdated 99.
  Subscription all = value.Subscribe([&](int now) { value.SetValue(std::min(now, 10)); });
  all += value.Subscribe([&](int now) { seen.push_back(now); });
  value.SetValue(99);
  // The value is 10 already, so nobody is told again.
  value.SetValue(10);
  EXPECT_THAT(seen, ElementsAre(0, 10));
}

TEST_F(ReactiveTest, SwitchLetsGoOfTheEarlierStream) {
  std::array<ReactiveProperty<int>, 2> values;
  ReactiveProperty<int> chosen;
  std::vector<int> seen;
  const Subscription following = Switch(chosen.Observe().Select([&](int i) {
                                   return values.at(i).Observe();
                                 })).Subscribe([&](int value) { seen.push_back(value); });
  values[1].SetValue(5);
  chosen.SetValue(1);
  values[0].SetValue(9);
  // The 5 was set before its stream was chosen and arrives on the switch. The 9 goes to the stream
  // that was left and is not heard.
  EXPECT_THAT(seen, ElementsAre(0, 5));
}

TEST_F(ReactiveTest, AnAsyncCommandRunsOneActionAtATime) {
  int runs = 0;
  AsyncCommand command([&] {
    ++runs;
    return Delay(1);
  });
  command.Execute();
  // The first action still has its delay to run, so this call starts nothing.
  command.Execute();
  EXPECT_EQ(runs, 1);
  Wait(1);
  command.Execute();
  EXPECT_EQ(runs, 2);
}

TEST_F(ReactiveTest, AnOperatorRemembersValuesWhicheverSourceTheyCameFrom) {
  ReactiveProperty<int> a(1);
  ReactiveProperty<int> b(1);
  const auto larger = CombineLatest(a.Observe(), b.Observe(), [](int x, int y) { return std::max(x, y); });
  std::vector<int> heard;
  const Subscription listening = DistinctUntilChanged(larger).Subscribe([&](int n) { heard.push_back(n); });
  a.SetValue(2);
  // The larger value stays 2 but now comes by way of the other source. A memory kept for each
  // source would let it through twice.
  b.SetValue(2);
  EXPECT_THAT(heard, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace Engine
