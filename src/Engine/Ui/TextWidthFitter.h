#pragma once

#include "Engine/Text/Text.h"
#include "Engine/Ui/Layout.h"

namespace Engine {

/// Has a layout make its object just as wide as the `Text` on it.
class TextWidthFitter final : public Component, public ISelfSizing {
 public:
  void FitSize() override { Owner().size.x = glm::ceil(Owner().Get<Text>()->PreferredSize().x); }
};

}  // namespace Engine
