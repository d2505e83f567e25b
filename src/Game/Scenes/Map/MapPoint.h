#pragma once

#include "Engine/Drawing/Image.h"
#include "Engine/Ui/Button.h"
#include "Game/Animation/SplinePositionConstraint2D.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"
#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Player/CustomModeSettings.h"

namespace Corvel::Multiplication {

/// The button of one level, held on its section's road by the `SplinePositionConstraint2D` of its object.
/// What a tap does is decided by the state that its section gives it (MapPointStates.h).
class MapPoint final : public Component {
 public:
  int levelId = 1;
  bool cinematicLevel = false;
  Ref<Button> button;
  Ref<SceneLoader> sceneLoader;
  SceneReference level;
  Ref<GlobalIntegerVariable> selectedLevelIndex;
  /// In the custom mode, asks for the factors before every level that has problems.
  Template<CustomModeSettingsDialog> customModeConfigurationDialogTemplate;

  Ref<Image> buttonImage;
  Picture activeImage;
  Picture completedImage;
  Picture inactiveImage;
  /// The number on the button, which is pale until the point is reached.
  Ref<Graphic> label;
  /// Each is shown only in its state.
  Ref<SceneObject> activeDecoration;
  Ref<SceneObject> completedDecoration;

  /// A shake begins.
  Event<> refused;

  float RoadPosition() const { return Owner().Get<SplinePositionConstraint2D>()->Percentage(); }

  void MarkAsActive() const { Show(activeImage, activeDecoration); }
  void MarkAsCompleted() const { Show(completedImage, completedDecoration); }
  void MarkAsInactive() const { Show(inactiveImage, nullptr); }

  Task<> LoadLevel();
  Task<> Shake();

 private:
  void Awake() override;
  void Show(Picture image, const Ref<SceneObject>& decoration) const;
};

}  // namespace Corvel::Multiplication
