#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Async/Task.h"

namespace Engine {

/// The next notification of a stream.
Task<> NextOf(Observable<> stream, CancellationToken cancellation = {});

/// The update phase of the frame after this one.
Task<> NextFrame(CancellationToken cancellation = {});
Task<> EndOfFrame(CancellationToken cancellation = {});
/// Seconds of game time, which stands still while the time scale is 0. Always lasts at least a frame.
Task<> Delay(float seconds, CancellationToken cancellation = {});
/// Asks now and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken cancellation = {});

/// The index of the task that ends first, or that task's error or cancellation: `co_await WhenAny({a, b})`.
/// The others go on only if some other handle keeps them.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);
Task<> WhenAll(std::vector<AnyTask> tasks);

/// True when the task completed, false when it was cancelled.
Task<bool> SuppressCancellation(Task<> task);

/// The task's result, or nothing when it was cancelled.
template <class T>
Task<std::optional<T>> SuppressCancellation(Task<T> task) {
  try {
    co_return co_await task;
  } catch (const OperationCanceled&) {
    co_return std::nullopt;
  }
}

/// The task's result, or `fallback` when it was cancelled. Being no member, it is still there to answer when
/// the object whose flow it awaits is destroyed.
template <class T>
Task<T> OrIfCanceled(Task<T> task, T fallback) {
  co_return (co_await SuppressCancellation(std::move(task))).value_or(fallback);
}

}  // namespace Engine
