/*
 * Converts a tap from the view to the text's own space and emits the link found there, if there is
 * one.
 */
#include "Engine/Ui/TextLinks.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/ViewSpace.h"

namespace Engine {

void TextLinks::OnTap(Vec2 point) {
  const auto link = Owner().Get<Text>()->LinkAt(ToView(Owner()).Inverse().Point(point));
  if (link) linkClicked.Emit(*link);
}

}  // namespace Engine
