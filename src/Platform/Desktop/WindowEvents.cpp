/*
 * Drains SDL's event queue into the running application and its input. ForwardEvents takes one
 * event at a time and Forward sorts it by type; pointer positions go through the window to become
 * pixels before Input sees them. While the application is paused the loop does not return, so the
 * caller runs no frames.
 */
#include "Platform/Desktop/WindowEvents.h"

#include "Engine/Application.h"
#include "Engine/Core/Unhandled.h"
#include "Engine/Ui/Input.h"

using namespace Engine;

namespace Platform {
namespace {

// Focus and pause are told apart: a window that loses focus but stays visible is not paused, while
// one that is hidden or minimised is.
void ForwardWindowChange(const SDL_WindowEvent& event) {
  Application& application = Application::Current();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return application.SetFocused(false);
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return application.SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return application.SetPaused(false);
    default:
      return;
  }
}

void ForwardKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // These keys do not arrive as SDL_TEXTINPUT, which brings the ordinary characters, so they are
  // passed on from here.
  if (key == SDLK_BACKSPACE) Input::Instance().Backspace();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Instance().Type("\n");
  // Only the first press counts, or holding the key would go back through several screens.
  // Backspace above does repeat.
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && event.repeat == 0) Input::Instance().Back();
}

void ForwardButton(const SDL_MouseButtonEvent& event, const Window& window) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 pixel = window.PointToPixel(event.x, event.y);
  event.state == SDL_PRESSED ? Input::Instance().Press(pixel) : Input::Instance().Release(pixel);
}

void ForwardWheel(const SDL_MouseWheelEvent& event, const Window& window) {
  // The precise amounts keep the fractions of a step that touchpads and smooth wheels report.
  Input::Instance().Scroll(window.PointToPixel(event.mouseX, event.mouseY), {event.preciseX, event.preciseY});
}

void Forward(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Current().Quit();
    case SDL_WINDOWEVENT:
      return ForwardWindowChange(event.window);
    case SDL_KEYDOWN:
      return ForwardKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Instance().Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, window);
    case SDL_MOUSEMOTION:
      return Input::Instance().Move(window.PointToPixel(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return ForwardWheel(event.wheel, window);
    default:
      return;
  }
}

}  // namespace

void ForwardEvents(const Window& window) {
  constexpr int MillisecondsAsleep = 500;
  const Application& application = Application::Current();
  SDL_Event event;
  while (application.IsRunning()) {
    // While playing, a timeout of 0 only polls, and an empty queue ends the call. While paused it
    // waits for an event, but wakes twice a second to see whether the pause or the game has ended
    // by other means.
    if (SDL_WaitEventTimeout(&event, application.IsPaused() ? MillisecondsAsleep : 0) == 1) {
      Guarded([&] { Forward(event, window); });
    } else if (!application.IsPaused()) {
      return;
    }
  }
}

}  // namespace Platform
