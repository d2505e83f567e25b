/*
 * Shows draw lists in a window in one of two ways. OnGpu gives a presenter over an accelerated SDL
 * renderer, or null where a GPU seems missing or emulated, so its caller must handle null.
 * InSoftware gives one that draws into the window's own surface. A driver named in SDL's hint
 * overrides the guesses about hardware.
 */
#include "Platform/Desktop/Presenter.h"

#include <filesystem>
#include <string_view>

#include "Platform/Drawing/GpuRenderer.h"
#include "Platform/Drawing/SoftwareRenderer.h"

namespace Platform {
namespace {

class GpuPresenter final : public Presenter {
 public:
  explicit GpuPresenter(SdlPointer<SDL_Renderer> device) : device_(std::move(device)) {}

  void Present(const Engine::DrawList& list) override {
    renderer_.Draw(list);
    SDL_RenderPresent(device_.get());
  }

  bool WaitsForDisplay() const override { return true; }

 private:
  SdlPointer<SDL_Renderer> device_;
  // Built from device_, so it must be declared after it; it is then also destroyed first.
  GpuRenderer renderer_{*device_};
};

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window& window) : window_(window) {
    // SDL would otherwise show the window's surface through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  void Present(const Engine::DrawList& list) override {
    // Fetched for every frame, because resizing the window invalidates the old surface.
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (surface == nullptr) throw SdlError("Cannot draw in the window");
    if (SoftwareRenderer::CanDrawOn(*surface)) {
      renderer_.Draw(list, *surface);
    } else {
      // A surface the renderer cannot draw on gets a finished frame instead, and the blit converts
      // its pixels.
      const auto frame = SoftwareRenderer::NewTarget({surface->w, surface->h});
      renderer_.Draw(list, *frame);
      SDL_BlitSurface(frame.get(), nullptr, surface, nullptr);
    }
    SDL_UpdateWindowSurface(&window_);
  }

  bool WaitsForDisplay() const override { return false; }

 private:
  SDL_Window& window_;
  SoftwareRenderer renderer_;
};

/// Known without loading a driver, which is the slow part.
bool MayHaveGpu() {
  const auto exists = [](const char* path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
  };
  return std::string_view(SDL_GetPlatform()) != "Linux" || exists("/dev/dri") || exists("/dev/nvidiactl") ||
         exists("/dev/dxg");
}

bool IsOpenGlEmulated() {
  constexpr unsigned RendererName = 0x1F01;
  // No current context means the renderer does not use OpenGL, so there is nothing to judge.
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString != nullptr ? getString(RendererName) : nullptr;
  // A context that will not tell its name counts as emulated.
  return name == nullptr || SDL_strstr(name, "llvmpipe") != nullptr ||
         SDL_strstr(name, "softpipe") != nullptr;
}

}  // namespace

std::unique_ptr<Presenter> Presenter::OnGpu(SDL_Window& window) {
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen != nullptr ? std::string_view(chosen) == "software" : !MayHaveGpu()) return nullptr;
  SdlPointer<SDL_Renderer> device(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // The context can be judged only once the renderer exists. Returning null destroys that
  // renderer, which leaves the window free for InSoftware.
  if (!device || (chosen == nullptr && IsOpenGlEmulated())) return nullptr;
  return std::make_unique<GpuPresenter>(std::move(device));
}

std::unique_ptr<Presenter> Presenter::InSoftware(SDL_Window& window) {
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace Platform
