/*
 * Hands log entries and unhandled exceptions to the subscribers of two events, keeping none
 * itself.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace Engine::Log {

Event<const LogEntry&>& Written() {
  // Made on the first call, so logging works even during static initialization.
  static Event<const LogEntry&> written;
  return written;
}

Event<const std::exception_ptr&>& Unhandled() {
  static Event<const std::exception_ptr&> unhandled;
  return unhandled;
}

void Write(const LogEntry& entry) {
  Written().Emit(entry);
}

Subscription EchoToStandardError() {
  return Written().Subscribe([](const LogEntry& entry) {
    std::fputs(fmt::format("{}: {}\n", NameOf(entry.type), entry.message).c_str(), stderr);
  });
}

}  // namespace Engine::Log
