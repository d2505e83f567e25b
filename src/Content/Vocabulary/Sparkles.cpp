/*
 * Prepares a particle system that waits to be played and then throws out `count` sparks at once.
 */
#include "Content/Vocabulary/Sparkles.h"

namespace Content {

Ref<ParticleSystem> Sparkles(SceneObject& parent, int count, float reach) {
  auto sparks = parent.AddChild("Sparkles")->Add<ParticleSystem>();
  sparks->pictures = {"particles/spark"};
  sparks->colors = {Palette::Yellow, Palette::Gold, Palette::Green};
  sparks->playOnEnable = false;
  sparks->burst = count;
  sparks->lifetime = {0.45F, 0.75F};
  sparks->drag = 4;
  // Speed grows with `reach`, and the drag and lifetimes stay the same: a reach of 100 gives
  // speeds from 250 to 450.
  sparks->speed = {reach * 2.5F, reach * 4.5F};
  sparks->spin = {-200, 200};
  sparks->scale = {0.9F, 1.6F};
  sparks->growth = 0.4F;
  return sparks;
}

}  // namespace Content
