#pragma once

#include <chrono>

#include "Engine/Services/IScreen.h"
#include "Platform/Desktop/Presenter.h"

namespace Platform {

/// The game's window, hidden until it is shown. Throws when there is no display.
class Window final : public Engine::IScreen {
 public:
  Window();

  void SetTitle(const std::string& title);
  void Show(const Engine::Picture& icon);
  /// Returns when it is time for the next frame.
  void Present(const Engine::DrawList& list);

  /// The pointer is reported in points, which on a dense display are larger than pixels.
  Engine::Vec2 PointToPixel(int x, int y) const;

  Engine::Vec2 SizeInPixels() const override;
  int RefreshRate() const override;
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  void SetSleepTimeout(SleepTimeout timeout) override;
  void SetTextInput(bool wanted) override { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

 private:
  struct Display {
    Display();
    ~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  void WaitForNextFrame();

  Display display_;
  SdlPointer<SDL_Window> window_;
  std::unique_ptr<Presenter> presenter_;
  int targetFrameRate_ = DefaultFrameRate;
  std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace Platform
