#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "Support/EngineTest.h"
#include "Support/LoopbackServer.h"

/// A running application with a real server to talk to.
class NetworkTest : public EngineTest {
 protected:
  /// Runs frames until the condition holds, for at most ten seconds of real time.
  void StepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::logic_error("The wait has timed out.");
      std::this_thread::sleep_for(1ms);
      Step();
    }
  }

  template <class T>
  T Finish(const Engine::Task<T>& task) {
    StepUntil([&] { return task.IsDone(); });
    return task.Result();
  }

  LoopbackServer server;
};
