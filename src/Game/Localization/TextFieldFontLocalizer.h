#pragma once

#include <optional>

#include "Engine/Scene/Asset.h"
#include "Engine/Text/Text.h"
#include "Game/Infrastructure/Components/LocalizationComponent.h"

namespace Corvel::Infrastructure {

struct FontsRegistry final : Asset {
  Font defaultFont = Font::Default();
  Font vietnameseFont = Font::Vietnamese();
};

/// Sets a text in the Vietnamese font while that language is selected, and in its own font otherwise.
class TextFieldFontLocalizer final : public LocalizationComponent {
 public:
  Ref<Text> textField;
  Ref<FontsRegistry> fontsRegistry;

 private:
  void OnLocalize(const Locale& locale) override {
    // Only once: at a later activation the field may still be in the Vietnamese font.
    if (!originalFont_) originalFont_ = textField->style.font;
    textField->style.font = locale.code == "vi" ? fontsRegistry->vietnameseFont : *originalFont_;
  }

  std::optional<Font> originalFont_;
};

}  // namespace Corvel::Infrastructure
