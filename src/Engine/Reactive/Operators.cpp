/*
 * Counts a burst of notifications, each of which moves the deadline, and reports it from a frame
 * update.
 */
#include "Engine/Reactive/Operators.h"

namespace Engine {

Observable<int> Throttle(Observable<> source, float seconds) {
  struct Burst {
    int count = 0;
    double end = 0;
  };
  return Observable<int>([source = std::move(source), seconds](const auto& handler) {
    const auto burst = std::make_shared<Burst>();
    Subscription both = source.Subscribe([=] { *burst = {burst->count + 1, Frames().time + seconds}; });
    both += Frames().update.Subscribe([=] {
      // The count is cleared before the handler runs, so one burst is reported once.
      if (burst->count > 0 && Frames().HasReached(burst->end)) handler(std::exchange(burst->count, 0));
    });
    return both;
  });
}

}  // namespace Engine
