#pragma once

#include <memory>
#include <optional>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Reactive/Observable.h"

namespace Engine {

/// Leaves out each value that equals the one before it.
template <class T>
Observable<T> DistinctUntilChanged(Observable<T> source) {
  return Observable<T>([source](auto handler) {
    return source.Subscribe([handler, last = std::optional<T>()](const T& value) mutable {
      if (std::exchange(last, value) != value) handler(value);
    });
  });
}

/// `combine` of the latest values of both streams, whenever either has a new one and both have had one.
template <class A, class B, class Combine, class Result = std::invoke_result_t<Combine, const A&, const B&>>
Observable<Result> CombineLatest(Observable<A> first, Observable<B> second, Combine combine) {
  return Observable<Result>([=](auto handler) {
    const auto latest = std::make_shared<std::pair<std::optional<A>, std::optional<B>>>();
    const auto notify = [=] {
      if (latest->first && latest->second) handler(combine(*latest->first, *latest->second));
    };
    Subscription both = first.Subscribe([=](const A& value) {
      latest->first = value;
      notify();
    });
    both += second.Subscribe([=](const B& value) {
      latest->second = value;
      notify();
    });
    return both;
  });
}

/// Follows whichever stream came last.
template <class T>
Observable<T> Switch(Observable<Observable<T>> streams) {
  return Observable<T>([streams](auto handler) {
    const auto inner = std::make_shared<Subscription>();
    Subscription all = streams.Subscribe([=](const Observable<T>& stream) {
      inner->Clear();
      *inner = stream.Subscribe(handler);
    });
    all += Subscription([inner] { inner->Clear(); });
    return all;
  });
}

/// What `read` answers now, and again in each frame in which its answer has changed.
template <class Read, class T = std::invoke_result_t<Read>>
Observable<T> EveryValueChanged(Read read) {
  return DistinctUntilChanged(Observable<T>([read](auto handler) {
    handler(read());
    return Frames().update.Subscribe([=] { handler(read()); });
  }));
}

/// Notifies once `source` has been quiet for `seconds` of game time, with the size of the burst before that.
Observable<int> Throttle(Observable<> source, float seconds);

}  // namespace Engine
