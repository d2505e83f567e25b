#pragma once

#include <vector>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Ui/PointerTarget.h"

namespace Engine {

class ToggleGroup;

/// A control that a tap switches on and off. In a group a tap only switches it on.
class Toggle final : public Selectable {
 public:
  bool IsOn() const { return isOn_.Value(); }
  void SetOn(bool on);
  /// The state now, and every change.
  Observable<bool> Observe() const { return isOn_.Observe(); }

 private:
  friend class ToggleGroup;

  void OnTap(Vec2 point) override;

  ReactiveProperty<bool> isOn_;
  Ref<ToggleGroup> group_;
};

/// Toggles of which at most one is on.
class ToggleGroup final : public Component {
 public:
  void Add(Ref<Toggle> toggle);
  Ref<Toggle> FirstOn() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
