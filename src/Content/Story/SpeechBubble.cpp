/*
 * Plays the koala's spoken lines in a timeline, with a bubble that opens for each. The constructor
 * makes three named tracks, for the bubble's size, the words and the mouth, and Say finds them
 * again by name and appends to them. Calls should therefore start at least `Seconds` apart, or
 * their keys would mingle.
 */
#include "Content/Story/SpeechBubble.h"

#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Timeline/SkeletonTracks.h"
#include "Game/Timeline/TimelineAssetExtensions.h"

namespace Content {

// The body hangs off a tail object placed at the tip, so scaling the tail makes the bubble grow
// out of that point.
SpeechBubble::SpeechBubble(TimelinePlayer& timeline, SkeletonAnimation& koala, SceneObject& parent, Vec2 tip)
    : timeline_(timeline),
      koala_(koala),
      tail_(Scaled(At(parent.AddChild("SpeechBubble"), tip), 0)),
      body_(At(Art(tail_, "story/bubble"), {366, 186})->Owner()) {
  timeline.Add<ScaleTrack>(tail_, "Bubble");
  timeline.Add<TextDisplayTrack>(At(Wording(body_, "SpokenLine", {730, 64}, 38), {0, -66}), "Words");
  timeline.Add<SkeletonAnimationTrack>(koala, "Mouth").trackIndex = KoalaTrack::Speech;
}

Ref<SceneObject> SpeechBubble::Say(const LocalizedString& words, float start) {
  // A line that starts at 2 is fully open at 2.35, shrinks from 5.7 and is gone at 5.9.
  const float end = start + Seconds;
  GetOrCreateTrack<ScaleTrack>(timeline_, "Bubble")
      .Key(start, {})
      .Key(start + 0.35F, {1, 1}, Ease::Out)
      .Key(end - 0.2F, {1, 1})
      .Key(end, {}, Ease::In);
  GetOrCreateTrack<TextDisplayTrack>(timeline_, "Words").Clip(start, Seconds, {words.Get(), Palette::Ink});

  // Lines are taken in the order of the calls, whatever their start times. One call more than
  // there are lines makes at() throw.
  const auto line = KoalaLines().at(linesSpoken_++);
  GetOrCreateTrack<SkeletonAnimationTrack>(timeline_, "Mouth").Clip(start + 0.2F, line->Duration(), {line});
  Sound(timeline_, Speaker(koala_, Bus::Emotions), line->audioClip, start + 0.2F);

  auto pictures = Hidden(At(Row(body_, 36), {0, 76}));
  timeline_->Add<ActivationTrack>(pictures).Active(start, end);
  return pictures;
}

}  // namespace Content
