#pragma once

#include <exception>
#include <string>

#include <fmt/core.h>

#include "Engine/Core/EnumName.h"
#include "Engine/Reactive/Event.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(LogType, Log, Warning, Error, Assert, Exception)

struct LogEntry {
  LogType type;
  std::string message;

  bool IsError() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The log is only an event: whoever wants its lines printed, kept or counted subscribes. It belongs to the
/// process rather than the application, because the device's services log before there is one.
namespace Log {

Event<const LogEntry&>& Written();
/// Every exception that reached `ReportUnhandled`, just after it was logged.
Event<const std::exception_ptr&>& Unhandled();

void Write(const LogEntry& entry);
Subscription EchoToStandardError();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogType::Log, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace Log
}  // namespace Engine
