#pragma once

#include "Engine/Reactive/Command.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Ui/SwipeGesture.h"
#include "Game/Scenes/Wardrobe/InventoryAreaItem.h"
#include "Game/Scenes/Wardrobe/InventoryTab.h"

namespace Corvel::Multiplication {

/// The wardrobe's carousel. An arrow or a swipe slides the neighbouring item in; the arrows, the gesture and
/// the tabs are locked meanwhile.
class InventoryPanel final : public Component {
 public:
  Ref<Button> nextItemButton;
  Ref<Button> previousItemButton;
  Ref<SwipeGesture> swipeArea;
  std::vector<Ref<InventoryTab>> tabs;
  Ref<InventoryPanelSelectedCategory> selectedCategory;
  /// The preview in the centre, and the one that slides in.
  Ref<InventoryAreaItem> inventoryAreaItem1;
  Ref<InventoryAreaItem> inventoryAreaItem2;
  /// Towards the previous item, and towards the next.
  Ref<TimelinePlayer> swipeLeftTimeline;
  Ref<TimelinePlayer> swipeRightTimeline;
  Ref<SceneObject> centerPosition;
  Ref<SceneObject> nonVisiblePosition;

 private:
  void Start() override;

  void SwipeLeft() { Spawn(OnSwipeAsync(swipeLeftTimeline, false)); }
  void SwipeRight() { Spawn(OnSwipeAsync(swipeRightTimeline, true)); }
  Task<> OnSwipeAsync(Ref<TimelinePlayer> timeline, bool moveNext);
  void Unlock(bool canSwipe) const;

  ReactiveProperty<bool> canSwipe_{true};
  Command<> previousItem_{canSwipe_.Observe(), [this] { SwipeLeft(); }};
  Command<> nextItem_{canSwipe_.Observe(), [this] { SwipeRight(); }};
};

}  // namespace Corvel::Multiplication
