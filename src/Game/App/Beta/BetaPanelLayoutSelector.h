#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::App {

/// Shows one of three contents: the interview invitation when that is switched on, else the beta club's once
/// the child has ever been far enough and the club has a service, else the default.
class BetaPanelLayoutSelector final : public Component {
 public:
  std::vector<Ref<SceneObject>> defaultLayoutObjects;
  std::vector<Ref<SceneObject>> betaProgramObjects;
  std::vector<Ref<SceneObject>> requestReviewObjects;

 private:
  void Start() override;
};

}  // namespace Corvel::App
