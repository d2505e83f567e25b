#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"

namespace Content {

/// The sheet on which a level teaches something, beside the koala at the start of the trail.
struct Board {
  static constexpr Vec2 Size{850, 640};

  Ref<SceneObject> card;
  Ref<Button> proceedButton;
  /// Brings the card in, and the button at its very end.
  Ref<TimelinePlayer> showTimeline;
};

/// A board for the last stage of `sequence`. Appends another stage, which takes it away.
Board BoardFor(SceneObject& sequence, SceneObject& stage);

/// The colours by which the eye follows a factor as it moves.
namespace FactorColor {
inline constexpr Color Table = Palette::Blue;
inline constexpr Color Other = Palette::Red;
}  // namespace FactorColor

}  // namespace Content
