/*
 * Gives buttons their tint, a shrink under the pointer and a double-click event, the last two by
 * listening to pointer or click events.
 */
#include "Game/Infrastructure/Ui/ButtonEffects.h"

#include "Engine/Reactive/Operators.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"

namespace Corvel::Infrastructure {

void ButtonTint::Tint(const Ref<Graphic>& graphic) const {
  if (button && graphic) graphic->color = button->interactable ? button->normalColor : button->disabledColor;
}

void PointerDownScaleEffect::Start() {
  constexpr float Step = 0.03F;
  scaleBeforeChanges_ = Owner().scale;
  // Not only while enabled: an object that is hidden under the finger must still get its size back.
  const auto target = SceneObjectExtensions::GetOrAddComponent<PointerTarget>(Owner());
  untilDestroyed += target->pointerDown.Subscribe([this](Vec2) {
    // Saved at every press, even one that is not answered, because the release restores this value
    // regardless.
    scaleBeforeChanges_ = Owner().scale;
    if (IsRunning() && Responds()) Owner().scale -= Step;
  });
  untilDestroyed += target->pointerUp.Subscribe([this](Vec2) { Owner().scale = scaleBeforeChanges_; });
}

void ButtonDoubleClickEventProvider::OnActivate() {
  subscriptions +=
      Throttle(targetButton->clicked.Observe(), throatleIntervalInSeconds).Subscribe([this](int clicks) {
        // The count covers one burst, so 1 is a single click and 3 still emits once.
        if (clicks > 1) doubleClick.Emit();
      });
}

}  // namespace Corvel::Infrastructure
