#pragma once

#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Scenes/Wardrobe/InventoryPanelCategory.h"

namespace Corvel::Multiplication {

/// Makes the wardrobe show a category when its toggle turns on.
class InventoryTab final : public ReactiveBaseComponent {
 public:
  Ref<Toggle> toggle;
  Ref<InventoryPanelCategory> category;
  Ref<InventoryPanelSelectedCategory> selectedCategory;

 private:
  void OnActivate() override {
    toggle->SetOn(selectedCategory->Value() == category);
    subscriptions += toggle->Observe().Subscribe([this](bool isOn) {
      if (isOn) selectedCategory->SetValue(category);
    });
  }
};

}  // namespace Corvel::Multiplication
