/*
 * Queues logged errors and shows them as rows, each for a limited time. Notify() and the timers
 * only change the queue and mark the rows stale; Update() alone touches the scene.
 */
#include "Game/Analytics/ReporterErrorNotifier.h"

#include "Engine/Async/Waits.h"

namespace Corvel::Multiplication {

void ReporterErrorNotifier::Notify(const LogEntry& log) {
  if (!IsRunning() || !log.IsError()) return;
  logs_.push_back(log);
  // An error may be logged in the middle of anything, which is no time to change the scene.
  rowsAreStale_ = true;
  // Every error starts its own wait of the same length, so the first to end belongs to the front
  // of the queue. Waits of different lengths would remove the wrong entry.
  Spawn(RemoveOldestLater());
}

Task<> ReporterErrorNotifier::RemoveOldestLater() {
  co_await Delay(notificationDurationInSeconds);
  logs_.pop_front();
  rowsAreStale_ = true;
}

void ReporterErrorNotifier::Update() {
  listGroup->receivesPointer = list->content->RectSize().y > list->Owner().RectSize().y;
  if (!std::exchange(rowsAreStale_, false)) return;

  auto rows = list->content->GetAllBelow<Text>();
  while (rows.size() < logs_.size()) rows.push_back(rowTemplate.Instantiate(list->content));
  // Read after the missing rows are added, so that the indexes cover them too.
  const auto rowObjects = list->content->Children();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Surplus rows are hidden, not destroyed, and serve again for later errors.
    rowObjects[i]->SetActive(i < logs_.size());
    if (i < logs_.size()) rows[i]->text = fmt::format("[{0}] {1}", NameOf(logs_[i].type), logs_[i].message);
  }
}

void LogViewer::Awake() {
  untilDestroyed += Log::Written().Subscribe([this](const LogEntry& entry) {
    if (notifier) notifier->Notify(entry);
  });
}

}  // namespace Corvel::Multiplication
