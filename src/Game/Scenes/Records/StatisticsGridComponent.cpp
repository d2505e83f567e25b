/*
 * Refills the whole table from the answer history whenever another tab is switched on, for as long
 * as the component is active.
 */
#include "Game/Scenes/Records/StatisticsGridComponent.h"

#include "Engine/Reactive/Operators.h"
#include "Engine/Text/Text.h"

namespace Corvel::Multiplication {

void StatisticsGridComponent::OnActivate() {
  const auto selectedTab =
      EveryValueChanged([this] { return group->FirstOn()->Owner().Get<StatisticsTab>(); });
  subscriptions += selectedTab.Subscribe([this](const Ref<StatisticsTab>& tab) { Fill(tab); });
}

void StatisticsGridComponent::Fill(const StatisticsTab& tab) const {
  const auto rows = Owner().GetOnChildren<StatisticsGridRow>();
  for (int m1 = 0; m1 < OneDimensionSize; ++m1) {
    const auto texts = rows.at(m1)->Owner().GetOnChildren<Text>();
    for (int m2 = 0; m2 < OneDimensionSize; ++m2) {
      // Text 0 is the row's header, so 2 × 3, which is item 29, goes into text 4.
      texts.at(m2 + 1)->text = tab.GetCellValueAt(GetItemIndexFor(m1, m2));
    }
  }
}

}  // namespace Corvel::Multiplication
