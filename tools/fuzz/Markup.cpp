#include <cmath>

#include "Engine/Drawing/Painter.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Digits.h"
#include "Engine/Text/Text.h"
#include "fuzz/FuzzedGame.h"

using namespace Engine;

/// The first byte holds the switches, and the rest is the text.
void Fuzz(const std::string& input) {
  // One game serves all inputs, since opening the fonts takes far longer than a text does.
  [[maybe_unused]] static const auto* const game = new FuzzedGame();
  if (input.empty()) return;
  const auto isOn = [&](int bit) { return (input.front() >> bit & 1) != 0; };

  static const auto label = SceneManager::Instance().ActiveRoot().AddChild("Label")->Add<Text>();
  label->Owner().size = isOn(0) ? Vec2(600, 300) : Vec2(40, 30);
  label->text = input.substr(1);
  label->rightToLeft = isOn(1);
  label->style = {.minSize = isOn(2) ? 12.F : 0.F, .wrap = isOn(3), .markup = isOn(4)};
  SetEastArabicDigits(isOn(5));

  DrawList frame;
  label->Draw({}, frame);
  label->LinkAt({0, 0});
  label->PlainText();
  const Vec2 size = label->PreferredSize();
  Require(std::isfinite(size.x) && std::isfinite(size.y), "a text has a size");
}
