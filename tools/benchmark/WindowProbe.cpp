#include "benchmark/WindowProbe.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <fmt/core.h>

#include "Content/TimesTrail.h"
#include "Engine/Async/FrameLoop.h"
#include "Game/Infrastructure/Build/BuildSettingsCheck.h"
#include "Platform/Desktop/RunOnDesktop.h"
#include "benchmark/Gauges.h"
#include "benchmark/Samples.h"
#include "playtest/Sight.h"
#include "playtest/TemporaryFolder.h"

namespace Benchmark {
namespace {

constexpr int Launches = 5;
/// By then the window has been shown and the music plays.
constexpr double SecondsBeforeMinimising = 1;

std::optional<WindowFigures> Launch() {
  const Playtest::TemporaryFolder data;
  setenv("XDG_DATA_HOME", data.path.c_str(), 1);
  const std::string command = fmt::format("exec /proc/{}/exe {} 2>/dev/null", getpid(), ProbeFlag);
  const double start = Milliseconds(Clock::Wall);
  const std::unique_ptr<FILE, decltype(&pclose)> probe(popen(command.c_str(), "r"), pclose);
  double ready = 0;
  double percent = 0;
  if (!probe || std::fscanf(probe.get(), "%lf %lf", &ready, &percent) != 2) return std::nullopt;
  return WindowFigures{ready - start, percent};
}

/// On a thread of its own, because the game's thread sleeps meanwhile.
void WatchIdlingAndQuit() {
  using namespace std::chrono_literals;
  std::this_thread::sleep_for(200ms);
  const double wall = Milliseconds(Clock::Wall);
  const double processor = Milliseconds(Clock::Processor);
  std::this_thread::sleep_for(3s);
  fmt::print("{}\n", 100 * (Milliseconds(Clock::Processor) - processor) / (Milliseconds(Clock::Wall) - wall));
  std::raise(SIGTERM);
}

}  // namespace

std::optional<WindowFigures> MeasureInWindow() {
  Samples launches;
  Samples idling;
  while (launches.Count() < Launches) {
    const auto figures = Launch();
    if (!figures) return std::nullopt;
    launches.Add(figures->launchMilliseconds);
    idling.Add(figures->minimisedPercentOfCore);
  }
  return WindowFigures{launches.Median(), idling.Median()};
}

int RunProbe() {
  bool isReady = false;
  std::jthread watcher;
  // As a frame begins, the one before it has been shown.
  const auto beginFrame = [&] {
    if (isReady) return;
    isReady = Playtest::Sight::Now().Target("StartButton") != nullptr;
    if (isReady) fmt::print("{}\n", Milliseconds(Clock::Wall));
  };
  // Between frames, as a minimised window would, since the rest of a frame would let the sounds go on.
  const auto endFrame = [&] {
    if (!isReady || watcher.joinable() || !Engine::Frames().HasReached(SecondsBeforeMinimising)) return;
    Engine::Application::Current().SetPaused(true);
    watcher = std::jthread(WatchIdlingAndQuit);
  };
  Engine::Subscription probing;
  Engine::Subscription minimising;
  const auto start = [&](Engine::Application& application) {
    probing = Engine::Frames().update.Subscribe(beginFrame);
    minimising = Engine::Frames().endOfFrame.Subscribe(endFrame);
    Content::StartTimesTrail(application);
  };
  return Platform::RunOnDesktop(start, Corvel::Infrastructure::CheckBuildSettings);
}

}  // namespace Benchmark
