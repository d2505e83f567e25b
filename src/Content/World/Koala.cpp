/*
 * Assembles the koala from a skeleton and the components that dress, animate and log it, and
 * offers further parts for gaze, walking and footsteps. Koala comes first, because the other
 * functions work on the skeleton animation that it returns. All animations are looked up in one
 * shared data asset, to which the speech lines are added before anything here uses it.
 */
#include "Content/World/Koala.h"

#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/Animation/SkeletonAnimationListener.h"
#include "Game/Animation/SkeletonBoneFollower.h"
#include "Game/Animation/SkeletonDirection.h"
#include "Game/Animation/SkeletonEvents.h"
#include "Game/Animation/TrackInitializers.h"
#include "Game/App/Development/DevelopmentOnly.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Inventory/SkinFromInventory.h"

namespace Content {
namespace {

/// How fast the walk animation moves a planted foot at its own pace.
constexpr float StrideSpeed = 200;

// The skin chosen in the inventory reaches the skeleton through the skinable object, so the three
// components are linked in a chain.
void Dress(SceneObject& koala) {
  auto skinable = koala.Add<SkinableObject>();
  skinable->skeletonComponent = koala.Add<SkeletonAnimationComponent>();
  koala.Add<SkinFromInventory>()->target = skinable;
}

// The mood lies on track 3, above idle on 0 and below blink on 20. A waving koala thus goes on
// breathing where the wave keys nothing, and still blinks. An empty mood leaves that track free.
void BringToLife(SkeletonAnimation& koala, const std::string& mood) {
  auto life = koala.Owner().Add<SkeletonAnimationTrackInitializer>();
  life->skeletonGraphic = koala;
  life->initialTracks = {{KoalaAnimation("idle"), KoalaTrack::Idle, true},
                         {KoalaAnimation("blink"), KoalaTrack::Blink, true}};
  if (!mood.empty()) life->initialTracks.push_back({KoalaAnimation(mood), KoalaTrack::Mood, true});
  koala.Owner().Add<TimelineSkeletonAnimation>()->releaseMixDuration = 0.15F;
}

/// So that a tester can read in the log what the koala played, and for how long.
void LogAnimations(SkeletonAnimation& koala) {
  // The child is hidden before it gets its listener, so the listener does not start out active.
  auto log = Hidden(koala.Owner().AddChild("AnimationLog"));
  log->Add<SkeletonAnimationListener>()->skeletonAnimation = koala;
  koala.Owner().Add<DevelopmentOnlyComponents>()->developmentOnlyComponents = {log};
}

// The two directions differ only in sign: left flips the skeleton and has the multiplier -1, right
// leaves it unflipped with 1.
Ref<State> Direction(SceneObject& machine, SkeletonAnimation& koala, bool left) {
  auto object = machine.AddChild(left ? "Left" : "Right");
  auto direction = object->Add<SkeletonDirection>();
  direction->skeletonRenderer = koala;
  direction->flipX = left;
  direction->multiplier = left ? -1 : 1;
  return object->Add<State>();
}

Ref<LipSyncSkeletonDataModifier> Speech() {
  return Lazy([] {
    // Fetches the asset by name and not through KoalaData, which calls this function and would
    // enter the block again while it is still running.
    const auto koala = SkeletonDataAsset::Named("koala");
    auto speech = Asset::Create<LipSyncSkeletonDataModifier>("KoalaSpeech");
    for (const char* name : {"speech-1", "speech-2", "speech-3"}) {
      // One name serves for the line, its animation and its lip-sync timeline, so a new line needs
      // all of them under the same name.
      auto line = LipSyncAnimationReferenceAsset::CreateWith(koala, name, name);
      line->lipSyncTimeline = LipSyncTimeline::Load(name);
      speech->lipSyncAnimations.push_back(line);
    }
    koala->modifiers.push_back(speech);
    return speech;
  });
}

}  // namespace

Ref<SkeletonDataAsset> KoalaData() {
  // The lines have to be listed before the data is first used.
  Speech();
  return SkeletonDataAsset::Named("koala");
}

const std::vector<Ref<LipSyncAnimationReferenceAsset>>& KoalaLines() {
  return Speech()->lipSyncAnimations;
}

Ref<AnimationReferenceAsset> KoalaAnimation(const std::string& name) {
  return KoalaData()->AnimationReference(name);
}

Ref<SkeletonAnimation> Koala(SceneObject& parent, const std::string& mood) {
  auto koala = parent.AddChild("Koala")->Add<SkeletonAnimation>();
  koala->skeletonDataAsset = KoalaData();
  Dress(koala);
  BringToLife(koala, mood);
  LogAnimations(koala);
  return koala;
}

void Act(TimelinePlayer& timeline, SkeletonAnimation& koala, const std::string& animation, float start) {
  // The clip lasts exactly as long as the animation: one of 1.2 seconds that starts at 0.5 ends at
  // 1.7.
  const auto reference = KoalaAnimation(animation);
  timeline.Add<SkeletonAnimationTrack>(koala).Clip(start, reference->Get().duration, {reference});
}

// The reference and the control start at the same point of an object that follows the head bone,
// so both move along with the head. The controller shifts the control away from the reference, and
// the override passes that on to the bone "gaze".
Ref<LookAtTargetController> AddGaze(SkeletonAnimation& koala) {
  const Vec2 eyesOnHead{8, 73};
  auto head = koala.Owner().AddChild("Head")->Add<SkeletonBoneFollower>();
  head->skeletonRenderer = koala;
  head->boneName = "head";

  auto gaze = koala.Owner().Add<LookAtTargetController>();
  gaze->skeletonAnimation = koala;
  gaze->controlReference = At(head->Owner().AddChild("Eyes"), eyesOnHead);
  gaze->control = At(head->Owner().AddChild("Gaze"), eyesOnHead)->Add<BoneOverride>();
  gaze->control->skeletonRenderer = koala;
  gaze->control->boneName = "gaze";
  gaze->radius = 6;
  gaze->speed = 40;
  return gaze;
}

// Needs a koala made by Koala, since it looks up the TimelineSkeletonAnimation that was added
// there. The koala faces right at first, because that direction is the machine's initial state.
// Footsteps are included, so do not add them again.
void TeachToWalk(SkeletonAnimation& koala, MovementController& controller) {
  SceneObject& body = koala.Owner();
  auto directions = body.AddChild("Directions")->Add<StateMachine>();
  controller.animationManager = body.Get<TimelineSkeletonAnimation>();
  controller.target = body;
  controller.right = directions->initialState = Direction(directions, koala, false);
  controller.left = Direction(directions, koala, true);
  AddFootsteps(koala);
}

void AddFootsteps(SkeletonAnimation& koala) {
  SceneObject& body = koala.Owner();
  auto steps = body.Add<PlayAudioClipForAnimationEvent>();
  steps->character = koala;
  steps->eventName = "footstep";
  steps->audioSource = Speaker(body, Bus::FootSteps);
  steps->audioClip = "step";
  steps->eventThrottleRaiseTimeInSeconds = 0.1F;
}

// Solves 1 + speed / animationSpeed = speed / StrideSpeed for animationSpeed. At 300 that gives
// 600, since 1 + 300 / 600 and 300 / 200 are both 1.5; with a unit of 1000 it becomes 0.6. At 200
// the divisor is zero, and below that the result is negative, hence the lower limit on `speed`.
CycleConfiguration Gait(float speed, float unit) {
  return {.animationSpeed = speed / (speed / StrideSpeed - 1) / unit};
}

}  // namespace Content
