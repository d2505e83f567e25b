/*
 * Builds a stage that waits for a touch, with a ripple, a floating sign and a touch target at the
 * thing to be touched. One timeline shows them and another hides them and squashes the thing. A
 * helping hand is prepared for every prompt, and shares its help state with the stage that
 * `OfferTouchHelp` appends.
 */
#include "Content/Levels/TouchPrompt.h"

#include "Content/Assets/SharedAsset.h"
#include "Content/Levels/Stages.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Levels/Help.h"
#include "Game/Levels/TimelineStages.h"
#include "Game/Timeline/SwitchTracks.h"

namespace Content {
namespace {

constexpr float PromptSeconds = 0.25F;

// The shared name is what links the offering stage to the pointer in `HelpingHand`; both must get
// their state from here.
Ref<SettingsHelpActionStatusVariable> TouchHelp() {
  return SharedAsset<SettingsHelpActionStatusVariable>("TouchHelp");
}

// The ring is invisible at both ends of the loop, so its jump from 1.7 back to half size is not
// seen.
void Ripple(SceneObject& parent) {
  auto ring = Art(parent, "ui/ring");
  auto rippling = Loop(ring);
  rippling->Add<ScaleTrack>(ring).Key(0, Vec2(0.5F)).Key(1.3F, Vec2(1.7F), Ease::Out);
  rippling->Add<AlphaTrack>(Fader(ring)).Key(0, 0).Key(0.2F, 1).Key(1.3F, 0, Ease::In);
}

// The timelines pop the outer object while the inner one bobs, so the two motions do not fight
// over one transform.
Ref<SceneObject> Sign(SceneObject& parent, const std::string& icon) {
  auto sign = At(parent.AddChild("Sign"), {0, 185});
  auto floating = sign->AddChild("Floating");
  Sized(Art(floating, "ui/glow"), {240, 240});
  Slab(floating, "button-green", {112, 116});
  Sway(At(Icon(floating, icon, 78), {0, 4}), 10, 1.3F);
  Bob(floating, {0, 16}, 1.3F);
  return sign;
}

// Call this last: it takes the first touchable object and the first start timeline of the stage,
// and `front()` on an empty list is undefined.
void HelpingHand(WaitForUserInputStage& stage, SceneObject& prompt) {
  auto hand = Hidden(At(prompt.AddChild("Hand"), {42, -52}));
  PopIn(Entrance(hand), hand);
  auto finger = Art(hand, "ui/hand");
  auto tapping = Loop(hand);
  // The first and last positions are equal, so the tapping repeats without a jump.
  tapping->Add<PositionTrack>(finger)
      .Key(0, {34, -30})
      .Key(0.4F, {}, Ease::In)
      .Key(1, {34, -30}, Ease::InOut);

  auto help = stage.Owner().Add<LevelActionHelpPointer>();
  help->isVisible = stage.Owner().Add<LocalBoolVariable>();
  help->touchableObject = stage.touchableObjects.front();
  help->state = TouchHelp();
  help->handPointer = hand;
  help->idleTimeline = tapping;
  help->delayInSeconds = 1;
  stage.onStartTimelines.front()->Add<LocalBoolVariableTrack>(help->isVisible).Clip(0, PromptSeconds, {true});
}

}  // namespace

void OfferTouchHelp(SceneObject& sequence) {
  Stage<EnableHelpForUIActionStage>(sequence, "TouchHelp")->state = TouchHelp();
}

// Give `thing` its final scale beforehand, because the squash is worked out from it here.
void TouchPrompt(SceneObject& sequence, const Trail& trail, int stop, SceneObject& thing,
                 const std::string& icon) {
  auto stage = Stage<WaitForUserInputStage>(sequence, "Touch");
  ViewStop(stage, trail, stop, ViewAhead::Close);
  auto prompt = stage->Owner().AddChild("Prompt");
  // `ViewStop` has moved the stage's object to the middle of the view, so trail coordinates must
  // be set as a world position. As a local one, the stage's own position would be added to them.
  prompt->SetWorldPosition(Trail::Ahead(stop) + Vec2(0, 95));
  Ripple(prompt);
  auto sign = Sign(prompt, icon);
  auto target = Sized(At(prompt->AddChild("TouchTarget"), {20, 75}), {300, 390});
  stage->touchableObjects = {target->Add<Collider2D>()};

  auto show = Timeline(stage);
  FadeIn(show, prompt);
  PopIn(show, sign, 0, PromptSeconds);
  // The target comes when the sign has fully popped in, and goes at the very start of hiding, so a
  // touch cannot count outside that time.
  Appear(show, target, PromptSeconds);
  LookAt(show, trail, thing, 0, PromptSeconds);
  stage->onStartTimelines = {show};

  auto hide = Timeline(stage);
  Vanish(hide, target, 0);
  FadeOut(hide, prompt);
  PopOut(hide, sign);
  // Squashes relative to the present scale and returns to it: a monster at 0.85 goes to (0.935,
  // 0.748) and back to 0.85.
  const Vec2 size = thing.scale;
  hide->Add<ScaleTrack>(thing)
      .Key(0, size)
      .Key(0.08F, size * Vec2(1.1F, 0.88F))
      .Key(0.25F, size, Ease::OutBack);
  Sound(hide, trail.actionSounds, "pop");
  stage->onStopTimelines = {hide};

  HelpingHand(stage, prompt);
}

}  // namespace Content
