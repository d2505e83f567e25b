/*
 * Mixes clip texts and colours into a label, first taking over as default whatever others wrote
 * since the last mix.
 */
#include "Game/Timeline/TextDisplayTrack.h"

namespace Corvel::Infrastructure {

void TextDisplayMixerBehaviour::Mix(Text& label) {
  AdoptOutsideChanges(label);

  Color blend{0, 0, 0, 0};
  float defaultWeight = 1;
  int active = 0;
  for (const Input& input : inputs) {
    blend = blend + input.settings.color * input.weight;
    defaultWeight -= input.weight;
    if (input.weight > 0) ++active;
  }

  const Input* heaviest = Heaviest();
  // A lone clip shows its text even at weight 0.1. Of several, the heaviest must match the
  // default's share: 0.4 and 0.3 leave 0.3, so it shows.
  const bool showsClip = heaviest != nullptr && (active == 1 || heaviest->weight >= defaultWeight);
  label.text = showsClip ? heaviest->settings.text : default_.text;
  label.color = blend + default_.color * defaultWeight;
  assigned_ = {label.text, label.color};
}

void TextDisplayMixerBehaviour::Revert(Text& label) {
  label.text = default_.text;
  label.color = default_.color;
}

void TextDisplayMixerBehaviour::AdoptOutsideChanges(const Text& label) {
  // Text and colour are compared apart, so changing one keeps the other's default.
  if (!assigned_ || label.text != assigned_->text) default_.text = label.text;
  if (!assigned_ || label.color != assigned_->color) default_.color = label.color;
}

}  // namespace Corvel::Infrastructure
