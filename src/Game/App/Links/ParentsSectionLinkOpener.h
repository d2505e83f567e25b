#pragma once

#include "Engine/Text/Text.h"
#include "Engine/Ui/PointerTarget.h"
#include "Game/Namespaces.h"

namespace Corvel::App {

/// Follows the links of a text on a canvas: web addresses, and "rate_game". It shows no gate, so it belongs
/// in the parents' section only.
class ParentsSectionLinkOpener final : public PointerTarget {
 public:
  Ref<Text> text;

  static void OnRateGameLinkClicked();

  bool InvitesTap() const override { return text->LinkAt({}).has_value(); }

 private:
  void OnTap(Vec2 point) override;
};

}  // namespace Corvel::App
