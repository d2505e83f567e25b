#pragma once

#include <vector>

#include "Engine/Timeline/Track.h"

namespace Engine {

/// Keeps its object active inside its spans and inactive outside them, and leaves it as it is at the end. A
/// span that ends with the timeline therefore leaves it active.
class ActivationTrack final : public StatelessTrack<SceneObject> {
 public:
  ActivationTrack& Active(float start, float end);

  float End() const override;

 private:
  struct Span {
    float start;
    float end;
  };

  void Apply(SceneObject& target, const Playhead& playhead) const override;

  std::vector<Span> spans_;
};

}  // namespace Engine
