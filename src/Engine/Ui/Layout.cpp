/*
 * Places active children around their parent's centre and sets the parent's size from them. The
 * total size has to be known before the first child is placed, because positions count from the
 * centre.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Locale/Localization.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachActiveChild(const SceneObject& parent, Visit visit) {
  parent.ForEachChild([&](SceneObject& child) {
    if (child.ActiveSelf()) visit(child);
  });
}

}  // namespace

void LinearLayout::FitSize() {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  Vec2 size{};
  ForEachActiveChild(Owner(), [&](SceneObject& child) {
    // Nested layouts and text fitters must settle their size before it is added up.
    if (const auto selfSizing = child.Get<ISelfSizing>()) selfSizing->FitSize();
    size[along] += child.size[along] + spacing;
    size[1 - along] = glm::max(size[1 - along], child.size[1 - along]);
  });
  // Drops the spacing after the last child; without children the result would be negative, hence
  // the zero.
  size[along] = glm::max(size[along] - spacing, 0.F);
  Owner().size = size;
}

void LinearLayout::Arrange() {
  FitSize();
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const bool mirrored = followsWritingDirection && Localization::Instance().SelectedLocale().IsRightToLeft();
  const float direction = axis == Axis::Vertical || mirrored ? -1 : 1;
  // Children of 40 and 60 with spacing 10 make 110, so their centres land at -35 and 25 before
  // `direction` is applied.
  float edge = -Owner().size[along] / 2;
  ForEachActiveChild(Owner(), [&](SceneObject& child) {
    child.position[along] = direction * (edge + child.size[along] / 2);
    edge += child.size[along] + spacing;
  });
}

void GridLayout::Arrange() {
  int count = 0;
  ForEachActiveChild(Owner(), [&](SceneObject&) { ++count; });
  // Rounds up: 5 children in 3 columns give (5 + 2) / 3 = 2 rows.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  Owner().size = cells * pitch;

  int index = 0;
  ForEachActiveChild(Owner(), [&](SceneObject& child) {
    const Vec2 cell(index % columns, index / columns);
    child.position = (cell - (cells - 1.F) / 2.F) * pitch * Vec2(1, -1);
    ++index;
  });
}

}  // namespace Engine
