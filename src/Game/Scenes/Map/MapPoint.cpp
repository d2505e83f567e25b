#include "Game/Scenes/Map/MapPoint.h"

#include "Engine/Motion/Tween.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {

Task<> MapPoint::LoadLevel() {
  if (!cinematicLevel && GameState::Mode().Value() == GameMode::Custom) {
    if (!co_await CustomModeSettingsDialog::Show(customModeConfigurationDialogTemplate, Owner())) co_return;
  }
  selectedLevelIndex->SetValue(levelId - 1);
  co_await sceneLoader->LoadScene(level);
}

Task<> MapPoint::Shake() {
  refused.Emit();
  return Tween::Shake(button->Owner(), {28, 0}, 0.5F);
}

// The point that the pointer is walking to has no state yet, and a tap would do nothing.
void MapPoint::Awake() {
  button->interactable = false;
  MarkAsInactive();
}

void MapPoint::Show(Picture image, const Ref<SceneObject>& decoration) const {
  constexpr float PaleAlpha = 0.45F;
  buttonImage->sprite = image;
  label->color.a = decoration ? 1 : PaleAlpha;
  for (const auto& each : {activeDecoration, completedDecoration}) each->SetActive(each == decoration);
}

}  // namespace Corvel::Multiplication
