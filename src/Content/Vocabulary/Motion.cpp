/*
 * Offers short calls that add tracks to a timeline, and ready-made loops built from them.
 * Positions, scales and rotations are read from the target when a call is made and written into
 * the keys, so an object must be placed, sized and mirrored before it is animated. Fading and
 * pointer control share one `CanvasGroup` per object, which `Fader` finds or adds.
 */
#include "Content/Vocabulary/Motion.h"

namespace Content {
namespace {

// The first and last keys are equal, so the loop repeats without a jump. With a period of 2 the
// target is at `there` after 1 second and at `here` again after 2.
template <class Track, class Value>
void ThereAndBack(SceneObject& target, Value here, Value there, float period) {
  Loop(target)
      ->Add<Track>(target)
      .Key(0, here)
      .Key(period / 2, there, Ease::InOut)
      .Key(period, here, Ease::InOut);
}

/// Switches its target at one moment, however long the timeline is.
class SwitchTrack final : public StatelessTrack<SceneObject> {
 public:
  float time = 0;
  bool active = true;

  float End() const override { return time; }

 private:
  void Apply(SceneObject& target, const Playhead& playhead) const override {
    // Sets the state before the moment as well as after it. With `active` true the target is off
    // until `time` and on from then; with false it is on until `time` and off from then.
    target.SetActive(playhead.HasReached(time) == active);
  }
};

// Lets the pointer through only once the whole timeline has run, or not at all while
// `reachableAtEnd` is false.
class ReachTrack final : public StatelessTrack<CanvasGroup> {
 public:
  bool reachableAtEnd = false;

  // Claims no time of its own, since `Apply` goes by the duration of the whole timeline.
  float End() const override { return 0; }

 private:
  void Apply(CanvasGroup& group, const Playhead& playhead) const override {
    group.receivesPointer = reachableAtEnd && playhead.HasReached(playhead.duration);
  }
};

}  // namespace

// Plays only when told to, unlike the two below: `Entrance` starts whenever its host is enabled,
// and `Loop` does the same and repeats.
Ref<TimelinePlayer> Timeline(SceneObject& host) {
  return host.Add<TimelinePlayer>();
}

Ref<TimelinePlayer> Entrance(SceneObject& host) {
  auto timeline = Timeline(host);
  timeline->playOnEnable = true;
  return timeline;
}

Ref<TimelinePlayer> Loop(SceneObject& host) {
  auto timeline = Entrance(host);
  timeline->loop = true;
  return timeline;
}

// Reuses a group that is already there, so that a fade and a reach track on one object act on the
// same group.
Ref<CanvasGroup> Fader(SceneObject& object) {
  const auto existing = object.Get<CanvasGroup>();
  return existing ? existing : object.Add<CanvasGroup>();
}

void Appear(TimelinePlayer& timeline, SceneObject& target, float time) {
  timeline.Add<SwitchTrack>(target).time = time;
}

void Vanish(TimelinePlayer& timeline, SceneObject& target, float time) {
  auto& track = timeline.Add<SwitchTrack>(target);
  track.time = time;
  track.active = false;
}

void ReachableAtEnd(TimelinePlayer& timeline, SceneObject& target) {
  timeline.Add<ReachTrack>(Fader(target)).reachableAtEnd = true;
}

void OutOfReach(TimelinePlayer& timeline, SceneObject& target) {
  // Leaves `reachableAtEnd` false, which blocks the pointer from the first moment to the last.
  timeline.Add<ReachTrack>(Fader(target));
}

void FadeIn(TimelinePlayer& timeline, SceneObject& target, float start, float seconds) {
  timeline.Add<AlphaTrack>(Fader(target)).Key(start, 0).Key(start + seconds, 1);
}

void FadeOut(TimelinePlayer& timeline, SceneObject& target, float start, float seconds) {
  timeline.Add<AlphaTrack>(Fader(target)).Key(start, 1).Key(start + seconds, 0);
}

void PopIn(TimelinePlayer& timeline, SceneObject& target, float start, float seconds) {
  // Grows to the scale that the target has now, not to 1, so a mirrored object with a negative
  // scale stays mirrored.
  timeline.Add<ScaleTrack>(target).Key(start, {}).Key(start + seconds, target.scale, Ease::OutBack);
}

void PopOut(TimelinePlayer& timeline, SceneObject& target, float start, float seconds) {
  timeline.Add<ScaleTrack>(target).Key(start, target.scale).Key(start + seconds, {}, Ease::InBack);
}

// `offset` is where the target comes from, relative to its place: a dialog card at {0, 20} with
// {0, -140} starts at {0, -120}. `OutBack` runs a little past the goal and settles.
void SlideIn(TimelinePlayer& timeline, SceneObject& target, Vec2 offset, float start, float seconds) {
  const Vec2 home = target.position;
  timeline.Add<PositionTrack>(target).Key(start, home + offset).Key(start + seconds, home, Ease::OutBack);
}

// Must be called while the target is at rest, as its present position becomes the start. `InBack`
// draws back a little before it leaves.
void SlideOut(TimelinePlayer& timeline, SceneObject& target, Vec2 offset, float start, float seconds) {
  const Vec2 home = target.position;
  timeline.Add<PositionTrack>(target).Key(start, home).Key(start + seconds, home + offset, Ease::InBack);
}

void Bob(SceneObject& target, Vec2 reach, float period) {
  ThereAndBack<PositionTrack>(target, target.position, target.position + reach, period);
}

// `growth` is a share of the present scale: 0.1 swells the target to 1.1 times its size and back.
void Pulse(SceneObject& target, float growth, float period) {
  ThereAndBack<ScaleTrack>(target, target.scale, target.scale * (1 + growth), period);
}

// Starts at one extreme rather than in the middle, so a target at 0 with 5 degrees goes from -5 to
// 5 and back.
void Sway(SceneObject& target, float degrees, float period) {
  ThereAndBack<RotationTrack>(target, target.rotation - degrees, target.rotation + degrees, period);
}

void Spin(SceneObject& target, float period) {
  // A full turn ends where it began, which hides the seam of the loop. The keys are absolute, so a
  // rotation set earlier is replaced.
  Loop(target)->Add<RotationTrack>(target).Key(0, 0).Key(period, -360);
}

}  // namespace Content
