/*
 * Turns objects when the writing direction changes. The callback does not learn the new direction,
 * so `turn` must undo itself when called a second time, as a change of sign does.
 */
#include "Content/Vocabulary/Mirroring.h"

#include <utility>

#include "Engine/Locale/Localization.h"
#include "Engine/Text/Text.h"

namespace Content {

void WhenDirectionTurns(SceneObject& object, std::function<void(SceneObject&)> turn) {
  auto follow = [&object, turn = std::move(turn), turned = false](const Locale& locale) mutable {
    // From English to Arabic this turns, from Arabic to Hebrew it does nothing, and back to
    // English it turns again.
    if (std::exchange(turned, locale.IsRightToLeft()) != locale.IsRightToLeft()) turn(object);
  };
  // Called before it is moved, so that the subscribed copy remembers whether the object is already
  // turned.
  follow(Localization::Instance().SelectedLocale());
  object.untilDestroyed += Localization::Instance().selectedLocaleChanged.Subscribe(std::move(follow));
}

void FlipAllButTexts(SceneObject& object) {
  WhenDirectionTurns(object, [](SceneObject& whole) {
    whole.scale.x *= -1;
    // Two reversals cancel out, which leaves the letters readable.
    for (const auto& text : whole.GetAllBelow<Text>()) text->Owner().scale.x *= -1;
  });
}

}  // namespace Content
