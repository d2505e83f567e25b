#pragma once

#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Multiplication {

/// Shows one of the pictures under `imagesContainer`, by chance.
class LoadingScreen final : public ReactiveBaseComponent {
 public:
  Ref<SceneObject> imagesContainer;
  /// Makes the next loading screen of the run show the same picture.
  bool preserveShownImageIndex = false;

 private:
  void OnActivate() override;
};

}  // namespace Corvel::Multiplication
