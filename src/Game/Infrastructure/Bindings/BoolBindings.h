#pragma once

#include "Engine/Reactive/Operators.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Bindings/BooleanFilters.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/States/ApplicationState.h"

// Components that tie something that is on or off to a variable.

namespace Corvel::Infrastructure {

/// Two ways, a change of the bound thing is written back to the variable.
enum class BindingType { OneWay, TwoWay };

/// Binds from its start until it is destroyed, also while its object is inactive.
template <class BoolVariable, BindingType DefaultType>
class BoolBinding : public Component {
 public:
  Ref<BoolVariable> variable;
  bool invertValue = false;
  BindingType bindingType = DefaultType;

 protected:
  virtual void Show(bool value) = 0;
  virtual Observable<bool> Shown() const = 0;

 private:
  void Start() final {
    untilDestroyed += Filtered(variable->Observe()).Subscribe([this](bool value) { Show(value); });
    if (bindingType == BindingType::OneWay) return;
    untilDestroyed += Filtered(Shown()).Subscribe([this](bool value) { variable->SetValue(value); });
  }

  Observable<bool> Filtered(const Observable<bool>& values) const {
    return invertValue ? InvertedBooleanFilter(values) : DefaultBooleanFilter(values);
  }
};

template <class BoolVariable>
class ActiveBinding final : public BoolBinding<BoolVariable, BindingType::OneWay> {
 public:
  Ref<SceneObject> target;

 private:
  void Show(bool value) override {
    if (target) target->SetActive(value);
  }

  Observable<bool> Shown() const override {
    return EveryValueChanged([this] { return target && target->ActiveSelf(); }).Where([this](bool) {
      return static_cast<bool>(target);
    });
  }
};

using BindActiveToBoolVariable = ActiveBinding<GlobalBoolVariable>;
using BindActiveToLocalBoolVariable = ActiveBinding<LocalBoolVariable>;

class BindToggleToVariable final : public BoolBinding<GlobalBoolVariable, BindingType::TwoWay> {
 public:
  Ref<Toggle> toggle;

 private:
  void Show(bool value) override { toggle->SetOn(value); }
  Observable<bool> Shown() const override { return toggle->Observe(); }
};

/// Shows `target` exactly in one application state. It follows only while it is active itself, so it cannot
/// bring its own object back.
class BindActiveToVariable final : public ReactiveBaseComponent {
 public:
  Ref<SceneObject> target;
  Ref<ApplicationStateVariable> applicationState;
  Ref<ApplicationState> state;

 private:
  void OnActivate() override {
    Subscription following =
        applicationState->Subscribe([this](const auto& current) { target->SetActive(current == state); });
    // The first value may have hidden this very object, and ended the period already.
    if (IsRunning()) subscriptions += std::move(following);
  }
};

class SetLocalBoolVariableOnButtonClick final : public ReactiveBaseComponent {
 public:
  Ref<Button> button;
  Ref<LocalBoolVariable> variable;
  bool valueToSet = false;

 private:
  void OnActivate() override {
    subscriptions += button->clicked.Subscribe([this] { variable->SetValue(valueToSet); });
  }
};

}  // namespace Corvel::Infrastructure
