/*
 * Builds waits on a completion source that a notification, a cancellation or a task's end
 * completes, whichever comes first. Frame waits come down to `NextOf`, and `WhenAll` to `WhenAny`.
 */
#include "Engine/Async/Waits.h"

#include "Engine/Async/TaskCompletionSource.h"

namespace Engine {

Task<> NextOf(Observable<> stream, CancellationToken cancellation) {
  const TaskCompletionSource<> next;
  const Subscription canceled = cancellation.Register([next] { next.TrySetCanceled(); });
  const Subscription notified = stream.Subscribe([next] { next.TrySetResult(); });
  co_await next.GetTask();
}

Task<> NextFrame(CancellationToken cancellation) {
  return Delay(0, std::move(cancellation));
}

Task<> EndOfFrame(CancellationToken cancellation) {
  return NextOf(Frames().endOfFrame.Observe(), std::move(cancellation));
}

Task<> Delay(float seconds, CancellationToken cancellation) {
  FrameLoop& loop = Frames();
  const auto isOver = [&loop, frame = loop.frame, end = loop.time + seconds] {
    // The frame check keeps a delay of 0, whose end is already reached, from ending in its own
    // frame: begun in frame 7, it ends in frame 8.
    return loop.frame > frame && loop.HasReached(end);
  };
  return NextOf(loop.update.Observe().Where(isOver), std::move(cancellation));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken cancellation) {
  while (!condition()) co_await NextFrame(cancellation);
}

Task<std::size_t> WhenAny(std::vector<AnyTask> tasks) {
  const TaskCompletionSource<std::size_t> first;
  Subscription watching;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Tasks already done call back at once, so the lowest index among them wins.
    watching += tasks[i].WhenDone([first, i] { first.TrySetResult(i); });
  }
  const std::size_t index = co_await first.GetTask();
  tasks[index].RethrowError();
  co_return index;
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
  // Goes in order, so an error of the second task is thrown only after the first has ended.
  for (const AnyTask& task : tasks) co_await WhenAny({task});
}

Task<bool> SuppressCancellation(Task<> task) {
  try {
    co_await task;
    co_return true;
  } catch (const OperationCanceled&) {
    co_return false;
  }
}

}  // namespace Engine
