#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Drawing/Visual.h"
#include "Engine/Text/TextStyle.h"

namespace Engine {

/// Text in any script, laid out in its object's rectangle; Markup.h lists the tags that it may hold. The
/// fields can be set at any time: the layout is kept until something that it depends on changes.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  std::string text;
  TextStyle style;
  /// Lays the pieces between blanks, non-joiners and tags out from the right, whatever their script. The
  /// digits of one number keep their order. Otherwise a paragraph runs as its first letter does.
  bool rightToLeft = false;
  /// Draws 0 to 9 as they are, even while east-Arabic digits are on.
  bool keepDigits = false;

  /// As chosen by automatic sizing.
  float FontSize() const;
  /// Unwrapped, at `style.size`.
  Vec2 PreferredSize() const;
  /// False if the text overflows its box or has a character that no font has.
  bool Fits() const;
  /// Around the letters and their outline, in the object's own space.
  Rect InkBounds() const;
  /// In logical order, without markup, and with the digits as drawn.
  std::string PlainText() const;
  std::optional<std::string> LinkAt(Vec2 localPoint) const;

  void Draw(const Appearance& appearance, DrawList& list) override;

 private:
  struct Cache;

  const Cache& Shaped() const;
  const Cache& LaidOut() const;

  std::unique_ptr<Cache> cache_;
};

}  // namespace Engine
