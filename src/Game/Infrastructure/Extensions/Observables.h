#pragma once

#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Reactive/Observable.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::Observables {

/// Both notify whenever a source does, once every source has.
Observable<bool> AreAllTrue(const std::vector<Observable<bool>>& sources);
Observable<bool> CombineLatestValuesAreAllFalse(const std::vector<Observable<bool>>& sources);

/// Notifies with the previous value and the current one. Before the first value comes `T()`.
template <class T>
Observable<T, T> WithPrevious(Observable<T> source) {
  return Observable<T, T>([source](auto handler) {
    return source.Subscribe([handler, previous = T()](const T& current) mutable {
      handler(std::exchange(previous, current), current);
    });
  });
}

}  // namespace Corvel::Infrastructure::Observables

namespace Corvel::Infrastructure::AsyncTaskExtensions {

/// Notifies each subscriber once, when the task has ended: with null, or with its error or cancellation. The
/// task goes on for as long as the stream or a subscription is kept.
Observable<std::exception_ptr> ToObservable(AnyTask task);

}  // namespace Corvel::Infrastructure::AsyncTaskExtensions

namespace Corvel::Infrastructure::ObservableTriggers {

/// The presses on the rectangle of a component's object, which is made touchable if it is not. A component
/// that is unset or gone gives a stream that never notifies.
Observable<Vec2> OnPointerDownAsObservable(const Ref<Component>& component);

}  // namespace Corvel::Infrastructure::ObservableTriggers
