#pragma once

#include "Platform/Drawing/Renderer.h"

namespace Platform {

/// Paints with the processor alone. It does its own sampling and blending, because SDL's software paths round
/// every corner to a whole pixel, which makes the parts of a character jitter.
class SoftwareRenderer final : public Renderer {
 public:
  /// A surface of the kind that `Draw` needs.
  static SdlPointer<SDL_Surface> NewTarget(Pixels size);
  static bool CanDrawOn(const SDL_Surface& surface);

  void Draw(const Engine::DrawList& list, SDL_Surface& target);
  /// Makes the next frame rasterise everything at just the size shown.
  void ForgetRasters() { cache_ = {}; }

 private:
  void Put(const Stamp& stamp) override;
  void Copy(const Stamp& stamp, Pixels origin);
  void Resample(const Stamp& stamp);
  Pixel* TargetRow(int y) const;

  SDL_Surface* target_ = nullptr;
  std::vector<Pixel> sampled_;
};

}  // namespace Platform
