/*
 * Switches toggles and keeps a group exclusive by turning the others off before one goes on, so
 * observers may briefly see none on.
 */
#include "Engine/Ui/Toggle.h"

#include <algorithm>

namespace Engine {

void Toggle::SetOn(bool on) {
  if (on && group_) {
    for (const auto& other : group_->toggles_) {
      if (other && other != Ref(*this)) other->SetOn(false);
    }
  }
  isOn_.SetValue(on);
}

void Toggle::OnTap(Vec2 /*point*/) {
  // In a group it asks for on even when already on, so a tap cannot clear the choice.
  if (interactable) SetOn(group_ || !IsOn());
}

void ToggleGroup::Add(Ref<Toggle> toggle) {
  toggle->group_ = *this;
  toggles_.push_back(std::move(toggle));
}

Ref<Toggle> ToggleGroup::FirstOn() const {
  const auto found =
      std::ranges::find_if(toggles_, [](const auto& toggle) { return toggle && toggle->IsOn(); });
  return found != toggles_.end() ? *found : nullptr;
}

}  // namespace Engine
