#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Locale/LocalizedString.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Timeline/TextDisplayTrack.h"

namespace Content {

/// Says in pictures, and in one line of words, what the koala babbles in a timeline.
class SpeechBubble final {
 public:
  /// How long each line stays up.
  static constexpr float Seconds = 3.9F;

  /// Its tail ends at `tip`.
  SpeechBubble(TimelinePlayer& timeline, SkeletonAnimation& koala, SceneObject& parent, Vec2 tip);

  /// Speaks the next line of the koala. Answers an empty row, 190 high, for its pictures.
  Ref<SceneObject> Say(const LocalizedString& words, float start);

 private:
  Ref<TimelinePlayer> timeline_;
  Ref<SkeletonAnimation> koala_;
  Ref<SceneObject> tail_;
  Ref<SceneObject> body_;
  std::size_t linesSpoken_ = 0;
};

}  // namespace Content
