/*
 * Renders draw lists into a surface in memory, which can then be saved as a PNG or read pixel by
 * pixel. The surface, the renderer with its cached rasters and the last frame number last from one
 * call to the next. Until something is drawn, the frame is a single pixel.
 */
#include "Platform/Headless/Screenshots.h"

#include <SDL_image.h>

#include "Engine/Async/FrameLoop.h"
#include "Platform/Drawing/SoftwareRenderer.h"

namespace Platform {

struct Screenshots::State {
  SoftwareRenderer renderer;
  SdlPointer<SDL_Surface> frame = SoftwareRenderer::NewTarget({1, 1});
  std::int64_t frameNumber = 0;
};

Screenshots::Screenshots() : state_(std::make_unique<State>()) {}

Screenshots::~Screenshots() = default;

void Screenshots::Draw(const Engine::DrawList& list, Engine::Vec2 sizeInPixels) {
  auto& [renderer, frame, frameNumber] = *state_;
  const Pixels size = sizeInPixels;
  if (size != Pixels(frame->w, frame->h)) frame = SoftwareRenderer::NewTarget(size);
  // After frame 7 only frame 8 keeps the rasters; a gap or a second drawing in frame 7 drops them.
  if (Engine::Frames().frame != frameNumber + 1) renderer.ForgetRasters();
  frameNumber = Engine::Frames().frame;
  renderer.Draw(list, *frame);
}

void Screenshots::SavePng(const std::string& file) const {
  if (IMG_SavePNG(state_->frame.get(), file.c_str()) != 0) throw SdlError("Cannot write " + file);
}

std::uint32_t Screenshots::PixelAt(int x, int y) const {
  const SDL_Surface& frame = *state_->frame;
  if (x < 0 || y < 0 || x >= frame.w || y >= frame.h) {
    throw std::out_of_range("The pixel is outside the frame");
  }
  // The top byte holds no colour, so it is masked off.
  return static_cast<const Pixel*>(frame.pixels)[y * (frame.pitch / sizeof(Pixel)) + x] & 0xffffffU;
}

}  // namespace Platform
