#pragma once

#include "Engine/Reactive/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Offers its update of every frame as an event.
class UpdateTrigger final : public Component {
 public:
  Event<> OnUpdate;

 private:
  void Update() override { OnUpdate.Emit(); }
};

}  // namespace Corvel::Infrastructure
