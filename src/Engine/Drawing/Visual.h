#pragma once

#include "Engine/Drawing/DrawList.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// How an object appears in the view, after all that its ancestors have done to it.
struct Appearance {
  Affine transform;
  Rect clip;
  float alpha = 1;
  bool receivesPointer = true;

  /// A command that draws over `rect` in the object's own space.
  DrawCommand Command(decltype(DrawCommand::source) source, const Rect& rect, Color tint) const {
    return {std::move(source), rect, transform, tint.WithAlpha(tint.a * alpha), clip};
  }
};

/// A component with a say in how a frame looks: it draws, or changes how its object and descendants appear.
class Visual : public Component {
 public:
  virtual void Modify(Appearance& /*appearance*/) const {}
  /// Places the object's children, just before they are visited.
  virtual void Arrange() {}
  virtual void Draw(const Appearance& /*appearance*/, DrawList& /*list*/) {}
};

/// A visual with a colour.
class Graphic : public Visual {
 public:
  Color color;
};

}  // namespace Engine
