#pragma once

#include "Engine/Locale/LocalizedString.h"
#include "Engine/Text/Text.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"
#include "Game/Levels/TimelineStages.h"

namespace Corvel::Multiplication {

/// The story with which the game begins. While it plays its button skips it, unless the remote configuration
/// forbids that; afterwards the same button goes on.
class IntoCinematicStage final : public LevelStage {
 public:
  Ref<Button> proceedButton;
  Ref<Text> proceedButtonLabel;
  /// What the button says once there is nothing left to skip.
  LocalizedString proceedButtonLabelText;
  Ref<SceneLoader> sceneLoader;
  /// Where skipping leads.
  SceneReference sceneReference;
  Timelines timelines;
  /// Plays only if the button was hidden until the end.
  Ref<TimelinePlayer> showButtonTimeline;

  Task<IStageRunResult> Run() override;

 private:
  Task<bool> PlayUnlessSkipped();
  void OfferToProceed();
};

}  // namespace Corvel::Multiplication
