#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Playtest {

struct SeenText {
  std::string name;
  std::string text;
  /// False where it overflows its box or the window, or lacks a glyph.
  bool fits;
  /// In design pixels, after any shrinking to fit.
  float fontSize;
};

struct SeenTarget {
  std::string name;
  std::string label;
  /// Where a tap reaches it, in window pixels.
  Engine::Vec2 pixel;
};

/// What a player could read and touch at one moment, back to front.
struct Sight {
  std::vector<SeenText> texts;
  std::vector<SeenTarget> targets;

  static Sight Now();

  /// The frontmost of that name, or null.
  const SeenText* Text(const std::string& name) const;
  const SeenTarget* Target(const std::string& name) const;
};

}  // namespace Playtest
