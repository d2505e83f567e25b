/*
 * Builds streams out of other streams, tasks and touches. The two boolean forms share one fold,
 * and a task's outcome is passed on as a value, so that subscribers need not catch anything.
 */
#include "Game/Infrastructure/Extensions/Observables.h"

#include "Engine/Reactive/Operators.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Ui/PointerTarget.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"

namespace Corvel::Infrastructure {
namespace {

Observable<bool> AreAll(bool wanted, const std::vector<Observable<bool>>& sources) {
  Observable<bool> all = ReactiveProperty(true).Observe();
  for (const auto& source : sources) {
    // Each round joins one more source to the result so far. With `wanted` false, the values false
    // and true give true after the first source and false after the second.
    all = CombineLatest(all, source, [wanted](bool soFar, bool value) { return soFar && value == wanted; });
  }
  return all;
}

// Must be called only once the task has ended. Rethrowing is how the error is taken out, and null
// means that there was none.
std::exception_ptr ErrorOf(const AnyTask& task) {
  try {
    task.RethrowError();
    return nullptr;
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace

Observable<bool> Observables::AreAllTrue(const std::vector<Observable<bool>>& sources) {
  return AreAll(true, sources);
}

Observable<bool> Observables::CombineLatestValuesAreAllFalse(const std::vector<Observable<bool>>& sources) {
  return AreAll(false, sources);
}

Observable<std::exception_ptr> AsyncTaskExtensions::ToObservable(AnyTask task) {
  return Observable<std::exception_ptr>([task = std::move(task)](const auto& handler) {
    // The callback holds its own copy of the task, so the outcome can still be read when the
    // stream itself is gone.
    return task.WhenDone([task, handler] { handler(ErrorOf(task)); });
  });
}

Observable<Vec2> ObservableTriggers::OnPointerDownAsObservable(const Ref<Component>& component) {
  if (!component) return {};
  return SceneObjectExtensions::GetOrAddComponent<PointerTarget>(component)->pointerDown.Observe();
}

}  // namespace Corvel::Infrastructure
