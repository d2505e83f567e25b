#pragma once

#include "Engine/Core/Device.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Scene/SceneReference.h"

namespace Engine {

/// One run of the game on a device. It owns all process-wide state; whoever made it feeds it frames and the
/// device's events. Destroying it quits.
class Application final {
 public:
  explicit Application(Device device);
  ~Application();

  static Application& Current();

  void Start(const SceneReference& firstScene);
  void RunFrame(float seconds);

  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetFocused(bool focused);

  /// Asks whoever runs the frames to stop.
  void Quit() { running_ = false; }
  bool IsRunning() const { return running_; }
  /// Stops the run because the game cannot go on: a shipped file is lost, or a scene could not be built.
  /// Whoever runs the frames then ends with a failure. Everything the player did is already stored.
  void Fail();
  bool HasFailed() const { return failed_; }

  /// After the first scene has woken and before its components start.
  Event<> afterFirstScene;
  Event<bool> pauseChanged;
  Event<bool> focusChanged;
  /// While everything still exists.
  Event<> quitting;
  /// Once, as the run fails, just after the reason has been reported.
  Event<> failed;

 private:
  bool running_ = true;
  bool failed_ = false;
  bool paused_ = false;
  bool focused_ = true;
  Slots slots_;
  Subscription watching_;
};

}  // namespace Engine
