/*
 * Tells the opening story on a single timeline: the koala walks in, speaks of its wish, is stopped
 * by a boulder, thinks of a plan and smashes the boulder. The set is built first and handed to the
 * scenes, which write their clips into the shared timeline; a scene takes its start time, and
 * those with a successor answer their end. Only when the story is complete is it given to a stage,
 * because the button in the corner measures its length to show progress.
 */
#include "Content/Story/IntroScene.h"

#include "Content/Assets/Scenes.h"
#include "Content/Levels/Effects.h"
#include "Content/Levels/Stages.h"
#include "Content/Levels/Trail.h"
#include "Content/Story/Cast.h"
#include "Content/Story/SpeechBubble.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Content/World/Scenery.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Motion/VirtualCamera.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Animation/ShakeCamera.h"
#include "Game/Animation/SkeletonEvents.h"
#include "Game/Levels/IntoCinematicStage.h"
#include "Game/Player/GameState.h"
#include "Game/Timeline/LookAtTargetTrack.h"
#include "Game/Timeline/SkeletonTracks.h"
#include "Game/Timeline/SwitchTracks.h"
#include "Game/Timeline/TransformTweenTracks.h"
#include "Game/Timeline/ValueTweenTracks.h"

namespace Content {
namespace {

constexpr Vec2 SpeakingSpot{-400, TrailHeight};
constexpr Vec2 BoulderSpot{120, TrailHeight};
// Derived from the boulder, so that the koala stops within reach of it. When the boulder moves,
// the swing and the monster move along.
constexpr Vec2 SwingingSpot{BoulderSpot.x - Trail::Reach, TrailHeight};
constexpr Vec2 MonsterSpot{BoulderSpot.x + 70, TrailHeight + 26};

/// Where the koala waits to walk in.
Vec2 Offstage() {
  return OutOfSight({-1000, TrailHeight}, SceneryZoom);
}

// What the scenes of the story share. They animate these same objects on one timeline, so clips
// for one character must be timed with those of the scenes before and after in mind.
struct Set {
  Ref<TimelinePlayer> story;
  Ref<SceneObject> world;
  Ref<SkeletonAnimation> monster;
  Ref<SceneObject> boulder;
  Ref<SkeletonAnimation> koala;
  Ref<AudioSource> sounds;
};

Set BuildSet(SceneObject& root) {
  const Place& meadow = PlaceNamed("meadow");
  Set set{.world = root.AddChild("World")};
  Scenery(set.world, meadow, {.sun = {-535, 265}});
  set.monster = Scaled(Monster(set.world, meadow), 0.85F);
  set.boulder = Prop(set.world, "obstacles/meadow-1")->Owner();
  set.koala = At(WalkingKoala(set.world), Offstage());
  set.sounds = Speaker(set.world, Bus::Actions);
  SceneryCamera(set.world);

  set.story = Timeline(set.world);
  // Stages run a little fast, but a sound does not, and the mouth has to keep in step with it.
  set.story->ignoresTimeScale = true;
  return set;
}

/// A picture that changes into each of the others in turn, for as long as a line stays up.
Ref<Image> Slideshow(TimelinePlayer& story, SceneObject& parent, const std::vector<Picture>& slides,
                     float start) {
  auto image = Art(parent, slides.front());
  // Four slides get a quarter of the line each. The list must not be empty, as its first picture
  // is shown from the beginning.
  const float each = SpeechBubble::Seconds / static_cast<float>(slides.size());
  auto& track = story.Add<ImageSourceTrack>(image);
  // The first clip begins at `start`, since the track is still empty; from then on the end of the
  // track is later and the slides follow without a gap.
  for (const Picture& slide : slides) track.Clip(std::max(start, track.End()), each, {slide});
  return image;
}

void Arrow(SceneObject& row, bool fromRight) {
  auto arrow = Art(Sized(row.AddChild("Arrow"), {84, 68}), "story/arrow");
  arrow->Owner().scale.x = fromRight ? -1 : 1;
  Bob(arrow, {10, 0}, 0.7F);
}

void Crash(const Set& set, float time) {
  // The shaking lasts as long as this object is active, so a clip of 0.3 seconds is the whole
  // quake. A new object is made for every crash.
  auto quake = Hidden(set.world->AddChild("Quake"));
  quake->Add<ShakeCamera>();
  set.story->Add<ActivationTrack>(quake).Active(time, time + 0.3F);
  Sound(set.story, set.sounds, "hit", time);
}

// The scenes of the story. Each is given the time of its start and answers that of its end.

float TheWish(const Set& set, SpeechBubble& bubble, float start) {
  Act(set.story, set.koala, "wave", start);
  const float speaks = start + 0.5F;
  auto pictures = bubble.Say({"intro.wish"}, speaks);
  Sway(Sized(Art(pictures, "ui/camera"), {182, 143}), 6, 1.2F);
  Arrow(pictures, GameState::IsRTLLanguage());
  auto print = Slab(pictures, "photo-frame", {248, 192});
  Sized(Slideshow(set.story, print, {"photos/beach", "photos/forest", "photos/snow", "photos/candy"}, speaks),
        {224, 168});
  Sway(print, 3, 2);

  // The monster arrives while the koala is still speaking, so it is on the spot when the next
  // scene begins.
  Hops(set.story, set.monster, OutOfSight({1000, MonsterSpot.y}, SceneryZoom), MonsterSpot, speaks + 2, 1.7F);
  Sound(set.story, set.sounds, "monster", speaks + 3.3F);
  return speaks + SpeechBubble::Seconds;
}

/// The boulder falls just before the camera would click.
float TheBoulder(const Set& set, SpeechBubble& bubble, float start) {
  // For a start at 10 the koala raises its camera at 10, the boulder begins to fall at 10.5 and
  // lands at 10.95, and the koala speaks at 11.55.
  const float lands = start + 0.95F;
  set.story->Add<SkeletonAnimationTrack>(set.koala)
      .Clip(start, lands - start, {KoalaAnimation("take_photo")})
      .Clip(lands, 3.2F, {KoalaAnimation("sad")});
  // The cheer starts 0.2 early and lasts 1.15, so it ends exactly when the boulder lands and the
  // peeking takes over. The peeking covers the rest of this line, the whole plan and the first 1.4
  // seconds of the swing. Changing the fall or the length of a line shifts these borders.
  set.story->Add<SkeletonAnimationTrack>(set.monster)
      .Clip(start - 0.2F, 1.15F, {MonsterAnimation("cheer")})
      .Clip(lands, 2 * SpeechBubble::Seconds + 2, {MonsterAnimation("peek"), true});
  set.story->Add<PositionTrack>(set.boulder)
      .Key(lands - 0.45F, OutOfSight(BoulderSpot + Vec2(0, 900), SceneryZoom))
      .Key(lands, BoulderSpot - Vec2(0, 12), Ease::In);
  // Squashes the boulder on impact, wide and flat for an instant, before it springs back to its
  // shape.
  set.story->Add<ScaleTrack>(set.boulder)
      .Key(lands, {1, 1})
      .Key(lands + 0.08F, {1.25F, 0.75F})
      .Key(lands + 0.4F, {1, 1}, Ease::OutBack);
  Sound(set.story, set.sounds, "whoosh", lands - 0.45F);
  Crash(set, lands);

  const float speaks = lands + 0.6F;
  auto pictures = bubble.Say({"intro.blocked"}, speaks);
  float shown = speaks;
  // The three obstacles pop up one by one, 0.35 seconds apart, as the koala speaks.
  for (const Picture obstacle : {"obstacles/beach-1", "obstacles/meadow-1", "obstacles/snow-2"}) {
    PopIn(set.story, Sized(Art(pictures, obstacle), {198, 171}), shown);
    shown += 0.35F;
  }
  return speaks + SpeechBubble::Seconds;
}

float ThePlan(const Set& set, SpeechBubble& bubble, float start) {
  // The moment of insight. The thinking ends, the answer replaces the question mark, and the tick,
  // the sound and the growing hammer all start from it.
  const float solved = start + 1.6F;
  set.story->Add<SkeletonAnimationTrack>(set.koala).Clip(start, solved - start, {KoalaAnimation("think")});
  auto pictures = bubble.Say({"intro.plan"}, start);
  auto sum = Label(Slab(pictures, "button-yellow", {380, 130}), "Sum", {340, 110}, 76);
  // The direction is set before the text is chosen, because the clip below reads it back to pick
  // the matching question mark.
  At(sum, OnFace)->rightToLeft = GameState::UsesEastArabicNumbers();
  // The second clip lasts a full line from `solved` and so runs 1.6 seconds past the end of this
  // scene. The sum therefore cannot go blank while the bubble is still up.
  set.story->Add<TextDisplayTrack>(sum)
      .Clip(start, solved - start, {sum->rightToLeft ? "2 × 3 = ؟" : "2 × 3 = ?", Palette::Ink})
      .Clip(solved, SpeechBubble::Seconds, {"2 × 3 = <color=#2f7fcb>6</color>", Palette::Ink});
  PopIn(set.story, At(Art(sum, "ui/tick"), {180, 54}), solved);
  Sound(set.story, set.sounds, "right", solved);

  Arrow(pictures, GameState::IsRTLLanguage());
  auto prize = Sized(pictures->AddChild("Prize"), {170, 170});
  auto hammer = Sized(Art(prize, "items/hammer-classic"), {190, 190});
  Sway(hammer, 16, 0.7F);
  // The hammer waits at 0.6 of its size until the sum is solved, then grows to full size and stays
  // there.
  set.story->Add<ScaleTransformTweenTrack>(hammer)
      .Clip(solved, 0.4F, {.from = Vec2(0.6F), .tween = TweenType::Deceleration})
      .HoldBefore()
      .Hold();
  return start + SpeechBubble::Seconds;
}

void TheSwing(const Set& set, float start) {
  // The walk answers its arrival, and everything after it is counted from there: the swing at
  // once, the blow `HammerLands` later and the cheering 0.7 seconds after the blow.
  const float swings = Walk(set.story, set.koala, SpeakingSpot, SwingingSpot, start);
  const float hit = swings + HammerLands;
  Act(set.story, set.koala, "swing", swings);
  Sound(set.story, set.sounds, "swing", hit - 0.25F);
  Crash(set, hit);
  Vanish(set.story, set.boulder, hit + 0.05F);
  // The debris is set off by the "hit" event of the koala's skeleton, while the crash and the
  // vanishing of the boulder are clips of the timeline. `HammerLands` must match the moment of
  // that event in the swing, or the pieces fly before or after the boulder is gone.
  auto burst = set.world->Add<BindSkeletonEventToActiveState>();
  burst->skeletonAnimation = set.koala;
  burst->eventNames = {"hit"};
  burst->target = At(Hidden(Debris(set.world, "obstacles/meadow-1-debris")), BoulderSpot + Vec2(0, 85));
  burst->activate = true;

  const float rejoice = hit + 0.7F;
  Act(set.story, set.koala, "cheer", rejoice);
  set.story->Add<SkeletonAnimationTrack>(set.monster).Clip(rejoice, 1.2F, {MonsterAnimation("cheer")});
  Sound(set.story, set.sounds, "cheer", rejoice);
}

void TellStory(const Set& set) {
  SpeechBubble bubble(set.story, set.koala, set.world, SpeakingSpot + Vec2(160, 206));
  // `time` is passed from scene to scene, so a longer scene pushes back the later ones without
  // further changes.
  float time = Walk(set.story, set.koala, Offstage(), SpeakingSpot, 0);
  time = TheWish(set, bubble, time);
  const float meeting = time;
  time = TheBoulder(set, bubble, time);
  // The gaze runs from one second before the end of the wish to two seconds after it, across the
  // border of two scenes. That is why it is added here and not in either of them.
  set.story->Add<LookAtTargetTrack>(AddGaze(set.koala)).Clip(meeting - 1, 3, {set.monster->Owner()});
  time = ThePlan(set, bubble, time);
  TheSwing(set, time);
}

/// It fills up as the story goes on, and shines when that is over.
void SkipButton(SceneObject& root, IntoCinematicStage& stage, TimelinePlayer& story) {
  auto corner = Pin(Screen(root, "Controls")->AddChild("Corner"), Edge::BottomRight, {162, 66});
  auto shine = Hidden(corner->AddChild("Shine"));
  Radiance(shine, 620);
  PopIn(Entrance(shine), shine);
  // Reads the length of the story, as does the fill below, so clips added to the story after this
  // call would not be counted. It has to come after `TellStory`.
  Appear(story, shine, story.Duration());

  stage.proceedButton = FaceButton(corner, "ProceedButton", Face::Blue, {280, 92});
  // A green face lies over the blue one and is uncovered from 0 to 1 over the length of the story,
  // so the button itself is the progress bar.
  story.Add<ImageFillAmountTweenTrack>(Flipped(Stretch(Slab(stage.proceedButton, "button-green"))))
      .Clip(0, story.Duration(), {0, 1});
  Flipped(Mirrored(At(Icon(stage.proceedButton, "skip", 56), Vec2(94, 0) + OnFace)));
  stage.proceedButtonLabel =
      Mirrored(At(Caption(stage.proceedButton, {"intro.skip"}, {180, 60}, 36), Vec2(-30, 0) + OnFace));
  // The caption says "skip" at first. The stage gets both the label and the other text, so that it
  // can exchange them.
  stage.proceedButtonLabelText = {"intro.go"};
  stage.showButtonTimeline = Timeline(corner);
  PopIn(stage.showButtonTimeline, corner);
}

}  // namespace

void IntroScene(SceneObject& root) {
  PlayMusic("music-map");
  // The set has to exist before the story can be told, and the story has to be told before the
  // stage and its button are made from it.
  const Set set = BuildSet(root);
  TellStory(set);

  auto sequence = MainSequence(root);
  auto stage = Stage<IntoCinematicStage>(sequence, "Story");
  stage->timelines = {set.story};
  stage->sceneLoader = Scenes::Loader();
  stage->sceneReference = Scenes::Map;
  SkipButton(root, stage, set.story);
  LeaveForMap(sequence, {1, 1});
  OpeningCurtain(root);
}

}  // namespace Content
