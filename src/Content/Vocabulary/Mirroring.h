#pragma once

#include <functional>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

// Screens are authored from the left. These turn a part of one round for a language that is written from the
// right, and follow a change of language. Use them once the thing is placed, and before it is animated.

namespace Content {

/// Calls `turn` at once if the language runs from the right, and again whenever the direction changes.
void WhenDirectionTurns(SceneObject& object, std::function<void(SceneObject&)> turn);

/// Moves to the opposite side of its parent, and looks as it did.
template <class T>
Ref<T> Mirrored(Ref<T> thing) {
  WhenDirectionTurns(thing, [](SceneObject& object) {
    Anchors& anchors = object.anchors;
    anchors = {{1 - anchors.max.x, anchors.min.y}, {1 - anchors.min.x, anchors.max.y}};
    object.position.x *= -1;
  });
  return thing;
}

/// Stays in its place and faces the other way, with all that it holds.
template <class T>
Ref<T> Flipped(Ref<T> thing) {
  WhenDirectionTurns(thing, [](SceneObject& object) { object.scale.x *= -1; });
  return thing;
}

/// Flips a finished table or list, and each text in it back again.
void FlipAllButTexts(SceneObject& object);

}  // namespace Content
