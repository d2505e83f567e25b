#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Video/VideoPlayer.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Plays the clip to its end, or until it is skipped, and opens the start screen. A clip that cannot be
/// played is reported, and the start screen opens at once.
class OnboardingVideo final : public Component {
 public:
  Ref<VideoPlayer> videoPlayer;
  VideoClip videoClip;
  Ref<Button> skipButton;

 private:
  void Start() override { Spawn(Run()); }
  Task<> Run() const;
  Task<> Watch() const;
};

}  // namespace Corvel::Multiplication
