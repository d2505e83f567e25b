/*
 * Gives the canvas's object the current view's size when arranged.
 */
#include "Engine/Drawing/Canvas.h"

#include "Engine/Drawing/View.h"

namespace Engine {

void Canvas::Arrange() {
  Owner().size = View::Current().size;
}

}  // namespace Engine
