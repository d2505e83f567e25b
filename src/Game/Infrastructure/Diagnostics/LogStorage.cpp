#include "Game/Infrastructure/Diagnostics/LogStorage.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Slots.h"

namespace Corvel::Infrastructure::LogStorage {
namespace {

struct Ring {
  std::deque<std::string> logMessagesQueue;
  Subscription listening;
};

void HandleLog(const LogEntry& entry) {
  auto& queue = Slot<Ring>().logMessagesQueue;
  if (queue.size() >= StorageLimit) queue.pop_front();
  // The line after the message is the place of a stack trace, which this log does not carry.
  queue.push_back(fmt::format("[{}]: {} \n ", NameOf(entry.type), entry.message));
}

}  // namespace

void InitializeOnLoad() {
  Slot<Ring>().listening = Log::Written().Subscribe(HandleLog);
}

const std::deque<std::string>& LatestLogMessages() {
  return Slot<Ring>().logMessagesQueue;
}

ErrorAttachments CreateErrorAttachmentLogs() {
  return {{.text = fmt::to_string(fmt::join(LatestLogMessages(), "\n"))}};
}

}  // namespace Corvel::Infrastructure::LogStorage
