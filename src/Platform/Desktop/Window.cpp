/*
 * Owns the SDL window, picks the way to paint into it and paces the frames. `display_` is the
 * first member, so SDL's video is started before the window and presenter are made and shut down
 * only after both are gone. Present hands the list to the presenter and then sleeps until the next
 * frame is due, which makes it the throttle of the whole frame loop.
 */
#include "Platform/Desktop/Window.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include "Engine/Drawing/View.h"
#include "Platform/Desktop/Quietly.h"
#include "Platform/Drawing/Rasterize.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr int UsualFrameRate = 60;

/// The design size, or as much of it as the desktop has room for.
Pixels FirstSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return View::DesignSize;
  const Vec2 room = Vec2(desktop.w, desktop.h) / View::DesignSize;
  // The smaller ratio scales both sides, which keeps the shape: with room for 0.8 of the width and
  // 0.5 of the height, the window gets half the design size. The 1 keeps it from growing on a
  // large desktop.
  return View::DesignSize * std::min({1.F, room.x, room.y});
}

}  // namespace

Window::Display::Display() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger is the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (Quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) throw SdlError("There is no display");

  // As a last resort SDL takes a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint also looks in the environment, so someone who asks for such a driver by name still
  // gets it.
  if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    // The destructor does not run for a constructor that throws, so the subsystem is shut here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on");
  }
}

Window::Window() {
  const Pixels size = FirstSize();
  window_ = Own(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "Cannot open a window");
  presenter_ = Presenter::OnGpu(*window_);
  if (!presenter_) presenter_ = Presenter::InSoftware(*window_);
  SDL_SetWindowMinimumSize(window_.get(), size.x / 3, size.y / 3);
  // SDL may start with text input on; it stays off until a text field asks for it.
  SetTextInput(false);
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Window::Show(const Picture& icon) {
  SDL_SetWindowIcon(window_.get(), RenderSvg(icon, {128, 128}).get());
  SDL_ShowWindow(window_.get());
}

void Window::Present(const DrawList& list) {
  presenter_->Present(list);
  WaitForNextFrame();
}

void Window::WaitForNextFrame() {
  using namespace std::chrono;
  int rate = targetFrameRate_ > 0 ? targetFrameRate_ : UsualFrameRate;
  // The display then sets the pace. The clock only steps in where it fails to, as for a covered window.
  if (presenter_->WaitsForDisplay() && rate >= RefreshRate() - 1) rate += rate / 4;
  // A late frame moves the schedule to now, so no burst of short frames follows to catch up.
  nextFrame_ = std::max(nextFrame_ + nanoseconds(1s) / rate, steady_clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

Vec2 Window::PointToPixel(int x, int y) const {
  Pixels points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // With 800 points across 1600 pixels, a pointer at 100 lands on pixel 200.
  return Vec2(x, y) * SizeInPixels() / Vec2(points);
}

Vec2 Window::SizeInPixels() const {
  Pixels size;
  SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
  return size;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // SDL gives 0 for an unknown rate, and `mode` stays zeroed if the call fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : UsualFrameRate;
}

void Window::SetSleepTimeout(SleepTimeout timeout) {
  timeout == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Platform
