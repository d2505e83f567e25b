#pragma once

#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Infrastructure {

/// Sets `target` to 0 at each activation, and whenever `source` changes while it is active.
class ResetGlobalIntegerVariable final : public ReactiveBaseComponent {
 public:
  Ref<GlobalIntegerVariable> source;
  Ref<GlobalIntegerVariable> target;

 private:
  void OnActivate() override {
    subscriptions += source->Subscribe([this](int) { target->SetValue(0); });
  }
};

/// Counts how often its scene was started.
class VisitsCounter final : public Component {
 public:
  Ref<GlobalIntegerVariable> visitsCounterVariable;

 private:
  void Start() override { visitsCounterVariable->SetValue(visitsCounterVariable->Value() + 1); }
};

}  // namespace Corvel::Infrastructure
