#pragma once

#include <optional>

#include "Engine/Drawing/Image.h"
#include "Engine/Reactive/Command.h"
#include "Engine/Text/Text.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Scenes/Wardrobe/InventoryPanelCategory.h"

namespace Corvel::Multiplication {

/// Puts the browsed item on, buying it first if need be. It is switched off while the coins do not suffice.
class InventoryButton final : public Component {
 public:
  Ref<Button> button;
  Ref<InventoryPanelSelectedCategory> selectedCategory;
  Ref<TimelinePlayer> putOnInventoryTimeline;

 private:
  void Start() override;
  Task<> OnBuyOrUse();
  Task<> PutOnItemAsync(Ref<InventoryItemAsset> item) const;

  std::optional<AsyncCommand> buyOrUseItemCommand_;
};

/// Shows the browsed item's price with a coin, or `LabelText` if there is nothing to pay.
class InventoryButtonText final : public ReactiveBaseComponent {
 public:
  Ref<Text> buttonLabel;
  Ref<Image> coinImage;
  Ref<InventoryPanelSelectedCategory> selectedCategory;

  const std::string& LabelText() const { return labelText_; }
  void SetLabelText(std::string text);
  /// Shows only once the label is next written.
  void SetUseLabelText(std::string text) { labelText_ = std::move(text); }

 private:
  void OnActivate() override;
  void UpdateButtonLabelAndImageFor(const InventoryItemAsset& item) const;

  std::string labelText_ = "use";
};

/// Shows an object while the browsed item is the one that is worn.
class WornItemMark final : public Component {
 public:
  Ref<SceneObject> mark;
  Ref<InventoryPanelSelectedCategory> selectedCategory;

 private:
  void LateUpdate() override;
};

}  // namespace Corvel::Multiplication
