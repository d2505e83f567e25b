#pragma once

#include <optional>
#include <string>

#include "Engine/Text/Text.h"
#include "Game/Timeline/PostPlaybackState.h"

namespace Corvel::Infrastructure {

struct TextDisplayBehaviour {
  std::string text = " ";
  Color color = Color::Hex(0x0a2baa);
};

/// Shows the text of the heaviest clip in the blend of all their colours. Outside the clips the label shows
/// its default, which is whatever anyone else gave it last.
class TextDisplayMixerBehaviour final : public PostPlaybackMixer<Text, TextDisplayBehaviour> {
 public:
  static constexpr bool Blends = true;

 private:
  void Mix(Text& label) override;
  void Revert(Text& label) override;

  void AdoptOutsideChanges(const Text& label);

  TextDisplayBehaviour default_;
  std::optional<TextDisplayBehaviour> assigned_;
};

using TextDisplayClip = TimelineClip<TextDisplayBehaviour>;
using TextDisplayTrack = PostPlaybackTrack<TextDisplayMixerBehaviour>;

}  // namespace Corvel::Infrastructure
