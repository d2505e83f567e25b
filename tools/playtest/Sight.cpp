/*
 * Takes stock of what can be read and tapped on the screen at this moment. An Onlooker walks the
 * visuals once from back to front: it notes texts with their ink, strikes out those that an opaque
 * nine-slice picture then covers, and gathers the pointer targets. After the walk it looks for a
 * pixel at which a tap reaches each target, and leaves out those without one. The lookups by name
 * search these lists from the front.
 */
#include "playtest/Sight.h"

#include <algorithm>
#include <optional>

#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Drawing/View.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/PointerTarget.h"

namespace Playtest {
namespace {

using namespace Engine;

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

class Onlooker final {
 public:
  Sight Look() {
    VisitVisuals([this](Visual& visual, const Appearance& appearance) {
      if (auto* text = dynamic_cast<Engine::Text*>(&visual)) See(*text, appearance);
      if (auto* image = dynamic_cast<Image*>(&visual)) See(*image, appearance);
      if (auto* target = dynamic_cast<PointerTarget*>(&visual)) targets_.emplace_back(*target, appearance);
    });
    Sight sight;
    for (const auto& [text, ink] : texts_) sight.texts.push_back(text);
    // This waits until the walk is over, because a target further in front comes later and may
    // take the tap from one behind it.
    for (const auto& [target, appearance] : targets_) {
      if (const auto point = PointThatReaches(target, appearance)) {
        sight.targets.push_back({target->Owner().name, LabelOf(target), *point});
      }
    }
    return sight;
  }

 private:
  void See(const Engine::Text& text, const Appearance& appearance) {
    const Rect ink = appearance.transform.Bounds(text.InkBounds());
    if (text.color.a <= 0 || ink.Intersection(appearance.clip).IsEmpty()) return;
    // What a mask cuts off, as in a list that scrolls, is cut off on purpose.
    const bool inWindow = appearance.clip != view_.Bounds() || Encloses(view_.Bounds(), ink);
    texts_.push_back({{text.Owner().name, text.PlainText(), text.Fits() && inWindow, text.FontSize()}, ink});
  }

  /// Cards and other nine-slice pictures are the solid things that hide a text.
  void See(const Image& image, const Appearance& appearance) {
    if (image.border <= 0 || image.color.a * appearance.alpha < 1) return;
    const Rect cover = appearance.transform.Bounds(image.Owner().LocalRect()).Intersection(appearance.clip);
    // The list holds just the texts behind this picture so far, so those drawn on top of it later
    // stay. A text that sticks out of the cover stays too.
    std::erase_if(texts_, [&](const auto& text) { return Encloses(cover, text.second); });
  }

  std::optional<Vec2> PointThatReaches(const Ref<PointerTarget>& target, const Appearance& appearance) const {
    if (!target->InvitesTap() || !appearance.receivesPointer) return std::nullopt;
    const Rect box = appearance.transform.Bounds(target->Owner().LocalRect()).Intersection(appearance.clip);
    if (box.IsEmpty()) return std::nullopt;
    // The centre comes first, then a point towards each corner, for when something lies over the
    // middle. On a box 100 wide that starts at 0, x is tried at 50, 10 and 90.
    for (const Vec2 offset : {Vec2(0, 0), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      // Rounded before the test, so that the pixel tested is the very one that is tapped.
      const Vec2 pixel = glm::round(view_.ToPixels(box.Center() + offset * box.Size() * 0.4F));
      if (TargetAt(view_.FromPixels(pixel)) == target) return pixel;
    }
    return std::nullopt;
  }

  /// As the hit test answers, without walking the scene again for every target.
  Ref<PointerTarget> TargetAt(Vec2 point) const {
    // The last in the list is the frontmost. Targets that invite no tap are in it as well, so they
    // can block those behind them.
    const auto found = std::find_if(targets_.rbegin(), targets_.rend(), [&](const auto& target) {
      return target.first->Covers(point, target.second);
    });
    return found != targets_.rend() ? found->first : nullptr;
  }

  static std::string LabelOf(const SceneObject& object) {
    const auto text = object.GetBelow<Engine::Text>(Search::ActiveOnly);
    return text ? text->PlainText() : "";
  }

  View view_ = View::Current();
  std::vector<std::pair<SeenText, Rect>> texts_;
  std::vector<std::pair<Ref<PointerTarget>, Appearance>> targets_;
};

template <class Seen>
const Seen* Frontmost(const std::vector<Seen>& all, const std::string& name) {
  const auto found = std::ranges::find(all.rbegin(), all.rend(), name, &Seen::name);
  return found != all.rend() ? &*found : nullptr;
}

}  // namespace

Sight Sight::Now() {
  return Onlooker().Look();
}

// The pointer leads into this Sight's own list, so it must not be used once the Sight is gone or
// the list has changed.
const SeenText* Sight::Text(const std::string& name) const {
  return Frontmost(texts, name);
}

const SeenTarget* Sight::Target(const std::string& name) const {
  return Frontmost(targets, name);
}

}  // namespace Playtest
