#pragma once

#include <string>
#include <vector>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Text/Text.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Problems/Fact.h"

namespace Content {

/// One worked sum of a tutorial. The problem appears, a hand counts along a row of things below it, and then
/// digits hop from the problem into the answer.
class Example final {
 public:
  static constexpr float Counted = 2.9F;
  static constexpr float HopSeconds = 0.75F;
  static constexpr float Seconds = 6.6F;

  /// A place in the row, and the moment at which the hand passes it.
  struct Thing {
    Ref<SceneObject> object;
    int number;
    float time;
  };

  /// Plays each time that `host` becomes active. With `eastArabic` the sum and the row run from the right.
  Example(SceneObject& host, Fact fact, Color firstColor, Color secondColor, bool eastArabic);

  TimelinePlayer& Script() const { return script_; }
  SceneObject& Shelf() const { return shelf_; }
  /// The digits of a factor, from the left.
  const std::vector<Ref<Text>>& First() const { return first_; }
  const std::vector<Ref<Text>>& Second() const { return second_; }

  /// Lines things up on the shelf and has the hand pass over them.
  std::vector<Thing> Count(int things, float pitch) const;
  /// A copy of `digit` hops to its place in the answer, counted from the left. Answers the time it lands.
  float Hop(const Text& digit, std::size_t place, float start) const;
  /// Marks the answer as found.
  void Solve(float time) const;
  void Play(const AudioClip& clip, float time) const;

 private:
  Ref<Text> Glyph(const std::string& text, Vec2 position, Color color) const;
  std::vector<Ref<Text>> Number(int value, float x, Color color) const;
  void Point(float reach, float start) const;

  float direction_;
  Ref<TimelinePlayer> script_;
  Ref<AudioSource> sounds_;
  Ref<SceneObject> shelf_;
  Ref<SceneObject> sum_;
  Ref<Image> blank_;
  std::vector<Ref<Text>> first_;
  std::vector<Ref<Text>> second_;
  std::vector<Vec2> answerPlaces_;
};

}  // namespace Content
