#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace Platform {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// What could not be done, followed by the reason that SDL gives.
inline std::runtime_error SdlError(const std::string& failure) {
  return std::runtime_error(failure + ": " + SDL_GetError());
}

/// Takes over what SDL made, or throws when it made nothing.
template <class T>
SdlPointer<T> Own(T* made, const std::string& failure) {
  if (made == nullptr) throw SdlError(failure);
  return SdlPointer<T>(made);
}

}  // namespace Platform
