#pragma once

#include <string>

#include "Engine/Ui/PointerTarget.h"

namespace Engine {

/// Makes the links in the `Text` of its own object tappable.
class TextLinks final : public PointerTarget {
 public:
  /// Carries the id of `<link="id">`.
  Event<const std::string&> linkClicked;

  bool InvitesTap() const override { return true; }

 private:
  void OnTap(Vec2 point) override;
};

}  // namespace Engine
