#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Toggle.h"

namespace Engine {

/// Shows the chosen one of some options, and at a tap the list of them all, over everything else. Choosing,
/// or touching anything but the list, closes it again.
class Dropdown final : public Selectable {
 public:
  Ref<Text> caption;
  /// The open list at its tallest; a few options make it shorter. The scroll view is on its root or stretches
  /// with it, and has a layout on its content.
  Template<ScrollView> listTemplate;
  /// One option, with a `Text` on or below its toggle. The toggle of the chosen one is on.
  Template<Toggle> itemTemplate;

  /// The user has chosen another option.
  Event<int> valueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);

  /// The index of the chosen option.
  int Value() const { return value_; }
  /// Notifies nobody. An index that does not exist means the nearest one that does.
  void SetValue(int index);

 private:
  void OnTap(Vec2 point) override;
  void OnDisable() override { Close(); }

  void Open();
  void Close();
  void Choose(int index);
  void BuildOverlay(SceneObject& overlay);
  Ref<Toggle> AddItem(SceneObject& parent, int index);
  void Place(SceneObject& panel, const ScrollView& list) const;

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<SceneObject> overlay_;
};

}  // namespace Engine
