/*
 * Pins down how tasks wait, end and fail. A small component leaves a trace as its coroutines
 * resume or are freed, and the tests step through frames and compare that trace, the results and
 * the reported errors.
 */
#include "Engine/Async/TaskCompletionSource.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = EngineTest;

struct Waiter final : Component {
  std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();

  Task<int> AfterDelay(float seconds) {
    // The guard lives in the coroutine's frame, so it notes the end whether the task finishes or
    // is freed while suspended.
    const ScopeGuard cleanUp([this] { trace->emplace_back("cleaned up"); });
    co_await Delay(seconds);
    trace->emplace_back("resumed");
    co_return 7;
  }

  Task<> UntilDestroyed() {
    // Without the suppression, cancellation would end the coroutine here and the line below would
    // not run.
    co_await SuppressCancellation(Delay(100, DestroyToken()));
    trace->emplace_back(IsAlive() ? "alive" : "knows it is destroyed");
  }
};

Task<> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("broken flow");
}

TEST_F(TaskTest, DelayFollowsGameTime) {
  const Task<> delay = Delay(0.1F);
  // Frames at a time scale of zero count for nothing. After them the 0.1 seconds still take six
  // frames at 60 a second.
  Frames().timeScale = 0;
  Wait(1);
  Frames().timeScale = 1;
  Step(5);
  EXPECT_FALSE(delay.IsDone());
  Step();
  EXPECT_TRUE(delay.IsDone());
}

TEST_F(TaskTest, DestructionEndsWaitsThenFreesWhatIsStillSuspended) {
  const auto waiter = Build([](SceneObject& root) { root.Add<Waiter>(); })->Get<Waiter>();
  // The trace is shared because it has to outlive the component.
  const auto trace = waiter->trace;
  const auto outsider = SuppressCancellation(waiter->AfterDelay(1));
  waiter->Spawn(waiter->UntilDestroyed());

  ReplaceScene();
  Wait(2);

  // The wait tied to the destroy token ends first and can still use the component. The plain delay
  // is then freed where it stands, so "resumed" does not appear.
  EXPECT_THAT(*trace, ElementsAre("knows it is destroyed", "cleaned up"));
  EXPECT_EQ(outsider.Result(), std::nullopt);
  EXPECT_THROW(waiter->IsAlive(), MissingObjectError);
}

TEST_F(TaskTest, WhenAnyFreesTheLoserUnlessItIsKept) {
  const auto waiter = Build([](SceneObject& root) { root.Add<Waiter>(); })->Get<Waiter>();
  const Task<int> kept = waiter->AfterDelay(2);
  const auto race = WhenAny({waiter->AfterDelay(1), kept, Delay(0.5F)});
  Wait(3);
  EXPECT_EQ(race.Result(), 2U);
  EXPECT_EQ(kept.Result(), 7);
  // The half-second delay, at index 2, wins. The unkept task is freed then, without resuming,
  // while the kept one runs to its end at two seconds.
  EXPECT_THAT(*waiter->trace, ElementsAre("cleaned up", "resumed", "cleaned up"));
}

TEST_F(TaskTest, OnlyErrorsThatNobodySawAreReported) {
  SceneObject& owner = SceneManager::Instance().ActiveRoot();
  const TaskCompletionSource<> canceled;
  owner.Spawn(WhenAll({canceled.GetTask()}));
  canceled.TrySetCanceled();
  owner.Spawn(FailNextFrame());
  const Task<> observed = FailNextFrame();
  Step();
  EXPECT_THROW(observed.Result(), std::runtime_error);
  // The cancellation is not an error, and the held task hands its error to Result, so only the
  // spawned failure is reported.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken flow")));
}

}  // namespace
}  // namespace Engine
