#pragma once

#include "Engine/Drawing/Image.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

// The small behaviours that the game's buttons have in common.

namespace Corvel::Infrastructure {

/// Keeps a graphic in its button's normal or disabled colour.
class ButtonTint : public Component {
 public:
  Ref<Button> button;

 protected:
  void Tint(const Ref<Graphic>& graphic) const;
};

class ButtonImage final : public ButtonTint {
 public:
  Ref<Image> image;

 private:
  void LateUpdate() override { Tint(image); }
};

class ButtonLabel final : public ButtonTint {
 public:
  Ref<Text> label;

 private:
  void LateUpdate() override { Tint(label); }
};

/// Shrinks its object a little while it is pressed.
class PointerDownScaleEffect : public Component {
 protected:
  virtual bool Responds() const { return true; }

 private:
  void Start() final;

  Vec2 scaleBeforeChanges_{};
};

class SelectablePointerDownScaleEffect final : public PointerDownScaleEffect {
 public:
  Ref<Selectable> selectable;

 private:
  bool Responds() const override { return selectable->interactable; }
};

/// Raises `doubleClick` once for each burst of two or more clicks, when the burst is over.
class ButtonDoubleClickEventProvider final : public ReactiveBaseComponent {
 public:
  Ref<Button> targetButton;
  float throatleIntervalInSeconds = 0.5F;
  Event<> doubleClick;

 private:
  void OnActivate() override;
};

}  // namespace Corvel::Infrastructure
