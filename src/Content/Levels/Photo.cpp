/*
 * Appends three stages to a sequence: a touch prompt on the monster at the goal, the taking of the
 * photo, and a stage tied to the album's help. The photo stage owns an overlay screen with a
 * shade, the print and a button to go on. One timeline brings these in when the stage starts, and
 * a second clears them away when it stops. The times of the first hang on the shutter, so that
 * animation, sound, flash and print stay together when it is moved.
 */
#include "Content/Levels/Photo.h"

#include "Content/Assets/SharedAsset.h"
#include "Content/Levels/Effects.h"
#include "Content/Levels/Stages.h"
#include "Content/Levels/TouchPrompt.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/World/Koala.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Levels/Help.h"
#include "Game/Levels/TimelineStages.h"

namespace Content {
namespace {

/// The moment of the click in the koala's animation.
constexpr float Shutter = 1.1F;
// The print comes at 1.65 s, and the shade begins to darken 0.2 s earlier, at 1.45 s.
constexpr float Developed = Shutter + 0.55F;

// The paper sways inside the print that is answered, because the timeline turns and pops the print
// itself; on one object the two motions would get in each other's way.
Ref<SceneObject> Print(SceneObject& parent, PhotoStage& stage, const Place& place) {
  auto print = At(parent.AddChild("Print"), {0, 56});
  Radiance(print, 1200);
  auto paper = Slab(print, "photo-frame", {608, 536});
  stage.photoImage = At(Sized(paper->Owner().AddChild("Photo"), {560, 420}), {0, 34})->Add<Image>();
  At(Caption(paper, place.MonsterName(), {540, 70}, 50), {0, -219});
  Sway(paper, 1.5F, 4);
  return print;
}

}  // namespace

void PhotoStages(SceneObject& sequence, const Trail& trail, SceneObject& controls) {
  TouchPrompt(sequence, trail, trail.goal, trail.monster, "camera");

  auto stage = Stage<PhotoStage>(sequence, "Photo");
  stage->uiLayer = controls;
  stage->photo = "photos/" + trail.place.id;
  auto screen = Screen(stage, "Photo", Layer::Overlay);
  auto shade = Shade(screen, 0.45F);
  auto print = Print(screen, stage, trail.place);
  auto corner = At(screen->AddChild("Proceed"), {0, -288});
  stage->proceedButton = ProceedButton(corner);

  auto take = Timeline(stage);
  Act(take, trail.koala, "take_photo");
  // From 0.5 s to 1.7 s, so the monster is in mid-cheer when the shutter goes at 1.1 s.
  MonsterCheers(take, trail, Shutter - 0.6F, 1.2F);
  Sound(take, trail.actionSounds, "photo", Shutter);
  Flash(take, screen, Shutter);
  FadeIn(take, shade, Developed - 0.2F, 0.3F);
  PopIn(take, print, Developed, 0.5F);
  // Straightens the print during the same half second in which it pops in.
  take->Add<RotationTrack>(print).Key(Developed, 25).Key(Developed + 0.5F, 0, Ease::OutBack);
  Sound(take, trail.emotionSounds, "sparkle", Developed);
  // The stage listens only once this timeline is over, so the button comes at its very end.
  Appear(take, Hidden(corner), Developed + 0.7F);
  PopIn(Entrance(corner), corner);
  stage->onStartTimelines = {take};

  auto putAway = Timeline(stage);
  PopOut(putAway, print, 0, 0.3F);
  FadeOut(putAway, shade, 0.1F);
  Vanish(putAway, corner, 0);
  Sound(putAway, trail.actionSounds, "whoosh");
  stage->onStopTimelines = {putAway};

  Stage<EnableHelpForUIActionStage>(sequence, "AlbumHelp")->state =
      SharedAsset<SettingsHelpActionStatusVariable>("AlbumHelp");
}

}  // namespace Content
