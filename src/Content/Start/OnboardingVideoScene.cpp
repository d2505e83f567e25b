/*
 * Sets up the onboarding clip over a full dark backdrop with a skip button in the bottom right
 * corner. The OnboardingVideo component on the root gets the player, the clip and the button.
 */
#include "Content/Start/OnboardingVideoScene.h"

#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/Scenes/Start/OnboardingVideo.h"

namespace Content {

void OnboardingVideoScene(SceneObject& root) {
  PlayMusic("music-map");
  auto screen = Screen(root, "Cinema");
  Stretch(Art(screen, "ui/white", Palette::Ink));

  auto video = root.Add<OnboardingVideo>();
  video->videoPlayer = Stretch(screen->AddChild("Video"))->Add<VideoPlayer>();
  video->videoClip = {"onboarding"};
  video->skipButton = Pin(IconButton(screen, "ProceedButton", "skip"), Edge::BottomRight, {66, 65});
  OpeningCurtain(root);
}

}  // namespace Content
