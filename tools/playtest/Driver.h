#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Application.h"
#include "Platform/Headless/Screenshots.h"
#include "playtest/Happenings.h"
#include "playtest/Options.h"
#include "playtest/Sight.h"
#include "playtest/TemporaryFolder.h"

namespace Playtest {

struct GameHasQuit final : std::runtime_error {
  GameHasQuit() : std::runtime_error("the game has quit") {}
};

/// Plays the real game without a window, in fixed steps and as fast as it can. Input goes through
/// the hit test that a finger goes through. Whatever cannot be carried out throws.
class Driver final {
 public:
  static constexpr float FrameTime = 1.F / 60;

  explicit Driver(Options options = {});

  void Wait(float seconds);
  void Tap(Engine::Vec2 pixel);
  void Tap(const std::string& targetName);
  void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
  void Type(const std::string& text);
  void Back();
  void Resize(Engine::Vec2 size);
  /// Sends the game to the background and fetches it back.
  void Interrupt();
  /// Goes straight to a scene, by its name, once the start-up is over.
  void Load(const std::string& scene);

  Sight Look() const;
  void Shot(const std::string& file);
  /// A stored setting as text, decrypted.
  std::optional<std::string> Stored(const std::string& key) const;

  /// Closes the game as closing its window does.
  void Quit() { application_.reset(); }
  /// Quits, and starts again on the same data folder.
  void Restart();

  bool IsRunning() const { return application_.has_value(); }
  /// Whether the game ended because it could not go on, as when a scene could not be built.
  bool HasFailed() const { return failed_; }
  const std::string& Scene() const { return scene_; }
  /// Of game time, over all restarts.
  double SecondsPlayed() const { return secondsPlayed_; }
  /// Whoever has looked at them may clear them.
  Happenings happenings;

  /// Around the game's own work in each frame, for whoever times or films it.
  Engine::Event<> frameBeginning;
  Engine::Event<> frameEnded;
  /// Before the finger comes down on a pixel. A handler may let time pass.
  Engine::Event<Engine::Vec2> reaching;

 private:
  float StepTime() const { return FrameTime * static_cast<float>(options_.slowness); }
  long FramesIn(float seconds) const;
  void Start();
  void WaitWhileLoading();
  void Step();
  void RequireRunning() const;

  std::optional<TemporaryFolder> temporaryData_;
  Options options_;
  std::string scene_;
  double secondsPlayed_ = 0;
  bool failed_ = false;
  Engine::Subscription listening_;
  std::optional<Engine::Application> application_;
};

}  // namespace Playtest
