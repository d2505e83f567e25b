#include "Platform/Reporting/FatalSignalTrap.h"

#include <array>
#include <csignal>
#include <fstream>
#include <string_view>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

struct FatalSignal {
  int number;
  std::string_view firstLine;
  struct sigaction earlierAction;
};

// A signal handler can be handed nothing, and must not allocate.
std::array<FatalSignal, 5> fatalSignals{{{SIGSEGV, "SIGSEGV\n"},
                                         {SIGABRT, "SIGABRT\n"},
                                         {SIGBUS, "SIGBUS\n"},
                                         {SIGFPE, "SIGFPE\n"},
                                         {SIGILL, "SIGILL\n"}}};
std::string tracePath;
std::array<void*, 64> frames;
std::array<char, 64 * 1024> spareStack;

void RestoreEarlierActions() {
  for (const FatalSignal& signal : fatalSignals) sigaction(signal.number, &signal.earlierAction, nullptr);
}

void WriteTrace(std::string_view firstLine) {
  const int file = open(tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  if (write(file, firstLine.data(), firstLine.size()) > 0) {
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
  }
  close(file);
}

void OnFatalSignal(int number, siginfo_t* cause, void* /*context*/) {
  RestoreEarlierActions();
  for (const FatalSignal& signal : fatalSignals) {
    if (signal.number == number) WriteTrace(signal.firstLine);
  }
  // A fault strikes again by itself on return; a signal that was sent has to be sent again.
  if (cause->si_code <= 0) raise(number);
}

/// After a stack overflow the handler needs somewhere else to run.
void ProvideSpareStack() {
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if ((stack.ss_flags & SS_DISABLE) == 0) return;
  stack = {.ss_sp = spareStack.data(), .ss_size = spareStack.size()};
  sigaltstack(&stack, nullptr);
}

}  // namespace

FatalSignalTrap::FatalSignalTrap(const std::filesystem::path& traceFile) {
  tracePath = traceFile;
  // The first call loads the unwinder, which allocates.
  backtrace(frames.data(), 1);
  ProvideSpareStack();
  struct sigaction action{};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (FatalSignal& signal : fatalSignals) sigaction(signal.number, &action, &signal.earlierAction);
}

FatalSignalTrap::~FatalSignalTrap() {
  RestoreEarlierActions();
}

std::optional<FatalSignalTrap::Crash> FatalSignalTrap::TakeCrash(const std::filesystem::path& traceFile) {
  std::ifstream stream(traceFile);
  Crash crash;
  if (!std::getline(stream, crash.signal)) return std::nullopt;
  std::getline(stream, crash.stackTrace, '\0');
  std::error_code reportedAgainNextTime;
  std::filesystem::remove(traceFile, reportedAgainNextTime);
  return crash;
}

}  // namespace Platform
