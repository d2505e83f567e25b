#include "Engine/Ui/Dropdown.h"

#include <algorithm>
#include <limits>

#include "Engine/Drawing/Canvas.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Drawing/View.h"
#include "Engine/Ui/ViewSpace.h"

namespace Engine {
namespace {

/// Between the list and the control, and between the list and the edge of the view.
constexpr float Gap = 8;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::OnTap(Vec2 /*point*/) {
  if (interactable && !options_.empty()) Open();
}

void Dropdown::Open() {
  overlay_ = Owner().AddChild("Overlay", [this](SceneObject& overlay) { BuildOverlay(overlay); });
  const Ref<ScrollView> list = listTemplate.Instantiate(overlay_);
  std::vector<Ref<Toggle>> items;
  for (int i = 0; i < std::ssize(options_); ++i) items.push_back(AddItem(list->content, i));

  SceneObject& panel = overlay_->Children().front();
  // A touch on the list's frame is not a touch outside it.
  if (!panel.Get<PointerTarget>()) panel.Add<PointerTarget>();
  RebuildLayout(panel);
  Place(panel, list);
  list->Reveal(items[value_]->Owner());
}

void Dropdown::Close() {
  const auto overlay = std::exchange(overlay_, {});
  if (!overlay) return;
  overlay->SetActive(false);
  overlay->Destroy();
}

void Dropdown::Choose(int index) {
  Close();
  if (index == value_) return;
  SetValue(index);
  valueChanged.Emit(index);
}

void Dropdown::BuildOverlay(SceneObject& overlay) {
  overlay.Add<Canvas>()->sortingOrder = std::numeric_limits<int>::max();
  const auto outside = overlay.Add<PointerTarget>();
  // Or drags and the wheel would reach a scroll view that the control itself is in.
  outside->takesDrags = true;
  overlay.untilDestroyed += outside->pointerDown.Subscribe([this](Vec2) { Close(); });
}

Ref<Toggle> Dropdown::AddItem(SceneObject& parent, int index) {
  const Ref<Toggle> item = itemTemplate.Instantiate(parent);
  const bool isChosen = index == value_;
  item->Owner().GetBelow<Text>()->text = options_[index];
  item->SetOn(isChosen);
  item->untilDestroyed += item->Observe().Subscribe([this, index, isChosen](bool on) {
    if (on != isChosen) Choose(index);
  });
  return item;
}

/// Under the control, or else as far up as it takes to be wholly seen.
void Dropdown::Place(SceneObject& panel, const ScrollView& list) const {
  panel.size.y -= std::max(list.Owner().RectSize().y - list.content->RectSize().y, 0.F);
  const Rect control = ToView(Owner()).Bounds(Owner().LocalRect());
  const Vec2 under(control.Center().x, control.min.y - Gap - panel.size.y / 2);
  const Vec2 reach = glm::max((View::Current().size - panel.size) / 2.F - Gap, 0.F);
  panel.position = glm::clamp(under, -reach, reach);
}

}  // namespace Engine
