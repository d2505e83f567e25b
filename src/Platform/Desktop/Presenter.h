#pragma once

#include <memory>

#include "Engine/Drawing/DrawList.h"
#include "Platform/Sdl.h"

namespace Platform {

/// A way of getting frames into a window, which must outlive it.
class Presenter {
 public:
  virtual ~Presenter() = default;

  /// Nothing without a real graphics card: emulated OpenGL is slower than painting in software, and takes
  /// three times the memory. `SDL_RENDER_DRIVER` in the environment overrules that judgement.
  static std::unique_ptr<Presenter> OnGpu(SDL_Window& window);
  static std::unique_ptr<Presenter> InSoftware(SDL_Window& window);

  virtual void Present(const Engine::DrawList& list) = 0;
  virtual bool WaitsForDisplay() const = 0;
};

}  // namespace Platform
