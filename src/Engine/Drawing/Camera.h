#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Puts its object's position in the middle of the view. Without a camera the world's origin is there.
class Camera final : public Component {
 public:
  static constexpr Color Sky = Color::Hex(0x6cc6f7);

  Color background = Sky;
  float zoom = 1;
  /// Shifts the picture without moving the object, so that what follows the camera does not shake with it.
  Vec2 shake{};

  /// The camera that was enabled last, if it still is.
  static Ref<Camera> Main();

  Affine WorldToView() const;

 private:
  void OnEnable() override;
};

}  // namespace Engine
