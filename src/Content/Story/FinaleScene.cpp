/*
 * Plays the closing level: a koala and its guests gather and celebrate, the completion of the game
 * is dealt with, and a countdown leads to a framed photo of the party. The scene builds the world
 * and the sequence, then appends its stages in the order in which they are to run. Within a stage,
 * helpers write into one shared timeline and answer the time at which they are done, and later
 * effects are placed relative to that. The two stages with a timeline each have a button to go on.
 */
#include "Content/Story/FinaleScene.h"

#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Content/Levels/Effects.h"
#include "Content/Levels/PauseMenu.h"
#include "Content/Levels/Stages.h"
#include "Content/Story/Cast.h"
#include "Content/Story/Party.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Ribbon.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Scenery.h"
#include "Engine/Drawing/RectMask.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Infrastructure/Bindings/FloatBindings.h"
#include "Game/Levels/BookkeepingStages.h"
#include "Game/Levels/TimelineStages.h"
#include "Game/Timeline/TextDisplayTrack.h"
#include "Game/Timeline/ValueTweenTracks.h"

namespace Content {
namespace {

/// A spot at the foot of the screen for a button that comes at the very end of `timeline`.
Ref<SceneObject> ButtonSpot(SceneObject& screen, TimelinePlayer& timeline, float time) {
  // The spot stays hidden until `time`. Its pop belongs to its own entrance timeline, so it plays
  // when the spot becomes active and not at a time of the outer timeline.
  auto spot = Hidden(At(screen.AddChild("Proceed"), {0, -300}));
  Appear(timeline, spot, time);
  PopIn(Entrance(spot), spot);
  return spot;
}

void Materialize(TimelinePlayer& timeline, SkeletonAnimation& character, float time) {
  auto opacity = character.Owner().Add<BindSkeletonAnimationColorAlphaChannelToLocalVariable>();
  // The tween drives a local variable and the binding carries that on to the alpha of the
  // skeleton. Holding on both sides fixes the opacity outside the 0.2 seconds too.
  opacity->skeletonAnimation = character;
  opacity->variable = character.Owner().Add<LocalFloatVariable>();
  timeline.Add<FloatVariableTweenTrack>(opacity->variable).Clip(time, 0.2F).HoldBefore().Hold();
}

/// The koala walks in, and its friends hop in from both sides. Answers the time at which all are there.
float Gather(TimelinePlayer& timeline, const Party& party, AudioSource& sounds) {
  constexpr float PodiumEnd = 640;
  // The koala already stands at its final place, which has to be read before it is moved offstage
  // below. The same goes for the home of each guest.
  const Vec2 middle = party.koala->Owner().position;
  const Vec2 offstage = OutOfSight(middle - Vec2(1000, 0), SceneryZoom);
  Walk(timeline, At(party.koala, offstage), offstage, middle, 0);
  float start = 1.2F;
  for (const auto& guest : party.guests) {
    const Vec2 home = guest->Owner().position;
    // A guest comes from the side on which it will stand: one at home at x = -200 starts from
    // -640, one at 200 from 640.
    Hops(timeline, guest, {std::copysign(PodiumEnd, home.x), home.y}, home, start, 1.5F);
    Materialize(timeline, guest, start);
    Sound(timeline, sounds, "pop", start);
    start += 0.22F;
  }
  Sound(timeline, sounds, "monster", 2.2F);
  // With five guests the last one sets off at 2.08, `start` ends up at 2.3 and the answer is 3.7.
  // More guests push back the whole celebration, since it is timed from this value.
  return start + 1.4F;
}

void PartyStage(SceneObject& sequence, const Party& party, AudioSource& sounds) {
  auto stage = Stage<CinematicStage>(sequence, "Party");
  auto timeline = Timeline(stage);
  stage->timelines = {timeline};
  const float gathered = Gather(timeline, party, sounds);
  Celebrate(timeline, party, gathered);
  Sound(timeline, sounds, "fanfare", gathered);
  Sound(timeline, sounds, "cheer", gathered + 0.6F);

  auto screen = Screen(sequence, "Honours");
  auto banner = At(Scaled(Ribbon(screen, {"finale.title"}), 0.52F), {0, -296});
  PopIn(timeline, banner, gathered + 0.3F, 0.5F);
  // Two bursts, the second 1.2 seconds after the first. They are separate objects, so both can be
  // in the air at once.
  for (const float delay : {0.F, 1.2F}) {
    Appear(timeline, Hidden(Pin(Confetti(screen), Edge::Bottom, {0, 0})), gathered + delay);
  }
  auto spot = At(ButtonSpot(screen, timeline, gathered + 2.2F), {400, -300});
  // The spot is already animated by its entrance, so the lasting pulse gets an object of its own
  // below it and the two do not write to the same transform.
  auto beating = spot->AddChild("Beating");
  Pulse(beating);
  stage->proceedButton = IconButton(beating, "ProceedButton", "camera", Face::Green, {180, 96});

  // This script follows the party stage in the sequence, so the button and the banner are gone
  // before the countdown begins.
  auto clear = Scripted(sequence, "Clear");
  Vanish(clear, spot, 0);
  PopOut(clear, banner, 0, 0.3F);
}

/// The camera's timer. Answers the time of the click.
float Countdown(TimelinePlayer& timeline, SceneObject& screen, AudioSource& sounds) {
  constexpr float Beat = 0.8F;
  auto timer = At(screen.AddChild("Timer"), {0, -286});
  At(Art(timer, "ui/camera"), {-60, 0});
  auto count = At(Outlined(Label(timer, "Countdown", {110, 140}, 104), 8), {80, 0});
  auto& digits = timeline.Add<TextDisplayTrack>(count);
  auto& beats = timeline.Add<ScaleTrack>(count);
  for (const char* digit : {"3", "2", "1"}) {
    // A digit starts where the one before it ended. With the first at 0 they come at 0, 0.8 and
    // 1.6, and the click is at 2.4.
    const float time = digits.End();
    digits.Clip(time, Beat, {digit, Palette::White});
    // The size jumps to 1.3 with the new digit and shrinks back within 0.3 seconds, well before
    // the next beat.
    beats.Key(time, Vec2(1.3F), Ease::Step).Key(time + 0.3F, {1, 1}, Ease::Out);
    Sound(timeline, sounds, "key", time);
  }
  PopIn(timeline, timer);
  Vanish(timeline, timer, digits.End());
  return digits.End();
}

/// The same party once more: a photo that goes on dancing.
Ref<SceneObject> GroupPhoto(TimelinePlayer& timeline, SceneObject& parent, const Curriculum& curriculum,
                            float taken) {
  auto print = At(parent.AddChild("Print"), {0, 52});
  Radiance(print, 1500);
  auto paper = Slab(print, "photo-frame", {884, 574});
  // The view keeps the size of a full 1280 by 720 scene, so that a party can be set in it as in
  // the world. Scaled by 0.66 it measures about 845 by 475 and fits into the frame, and the mask
  // cuts off what dances out of it.
  auto view = Scaled(At(Sized(paper->Owner().AddChild("Photo"), {1280, 720}), {0, 28}), 0.66F);
  view->Add<RectMask>();
  // Once the koala has woken and put its own clothes on, or they would cover the party's.
  Celebrate(timeline, SetParty(view, curriculum, view->size / 2.F), taken + 0.2F);
  Appear(timeline, Hidden(print), taken);
  At(Caption(paper, {"finale.photo"}, {800, 66}, 46), {0, -246});
  return print;
}

void GroupPhotoStage(SceneObject& sequence, const Curriculum& curriculum, AudioSource& sounds) {
  auto stage = Stage<CinematicStage>(sequence, "GroupPhoto");
  auto timeline = Timeline(stage);
  stage->timelines = {timeline};
  auto screen = Hidden(Screen(sequence, "Photo", Layer::Panel));
  Appear(timeline, screen);
  const float click = Countdown(timeline, screen, sounds);
  // With the click at 2.4 the print pops in at 2.9 and the button comes at 3.9. The print is
  // already active from the click on, which gives the party in it half a second to get going.
  const float developed = click + 0.5F;
  Sound(timeline, sounds, "photo", click);
  Sound(timeline, sounds, "sparkle", developed);

  FadeIn(timeline, Shade(screen, 0.55F), click, 0.3F);
  auto print = GroupPhoto(timeline, screen, curriculum, click);
  PopIn(timeline, print, developed, 0.55F);
  Flash(timeline, screen, click);
  stage->proceedButton = ProceedButton(ButtonSpot(screen, timeline, developed + 1));
}

void FinaleScene(SceneObject& root, const Curriculum& curriculum, LevelDescriptor id) {
  PlayMusic("music-map");
  auto world = root.AddChild("World");
  const Party party = SetParty(world, curriculum, WindowReach(SceneryZoom));
  auto sounds = Speaker(world, Bus::Actions);
  PauseButton(Screen(root, "Controls", Layer::Overlay));

  auto sequence = MainSequence(root);
  PartyStage(sequence, party, sounds);
  // Stands between the party and the photo, so completion does not depend on the player staying
  // until the end of the last stage.
  Stage<GameCompletedStage>(sequence, "GameCompleted")->gameCompletedVariable = Variables::GameCompleted();
  GroupPhotoStage(sequence, curriculum, sounds);
  // The map stays on the finale, but a longer plan that inherits this progress goes on to its next section.
  LeaveForMap(sequence, {id.sectionId + 1, 1});
  PauseMenu(root);
  OpeningCurtain(root);
}

}  // namespace

void RegisterFinaleScenes(SceneManager& scenes) {
  // The finale is found as the last level of the last section, so a plan needs at least one
  // section and that section at least one level. Mode and id are captured by value because the
  // scene is built long after this loop has ended.
  for (const GameMode mode : {GameMode::x10, GameMode::x12}) {
    const LevelDescriptor id = Curriculum::For(mode).sections.back().levels.back().id;
    scenes.Register(Scenes::Level(id.sectionId, id.levelId),
                    [mode, id](SceneObject& root) { FinaleScene(root, Curriculum::For(mode), id); });
  }
}

}  // namespace Content
