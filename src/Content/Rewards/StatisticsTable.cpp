/*
 * Builds a square grid of facts under a row of tabs, with factors counted from 0. The cells are
 * made as empty labels, and the StatisticsGridComponent on the table is given the tab group.
 * Headers and cells take their x from the same ColumnCentre, measured from the left edge of the
 * row, which keeps the columns in line. Only when the table is complete is it flipped as a whole,
 * texts excepted.
 */
#include "Content/Rewards/StatisticsTable.h"

#include <fmt/core.h>

#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Game/Scenes/Records/StatisticsGridComponent.h"

namespace Content {
namespace {

constexpr int Factors = StatisticsGridComponent::OneDimensionSize;
// Taking the header column's 49 from 1180 leaves 1131, which is thirteen cells of 87. A change to
// one of these widths or to the number of factors needs the others to follow.
constexpr float Width = 1180;
constexpr float HeaderWidth = 49;
constexpr float HeaderHeight = 28;
const Vec2 Cell{87, 36};
constexpr Color HeaderColor = Palette::Board;

// What sets one tab apart is the component type put on its toggle; the name and the words only
// label it.
template <class Tab>
Ref<Toggle> AddTab(ToggleGroup& tabs, const std::string& name, LocalizedString words) {
  auto toggle = KeyToggle(tabs.Owner(), "Tab_" + name, {166, 62});
  At(Paragraph(toggle, std::move(words), {142, 44}, 17), OnFace);
  toggle->Owner().Add<Tab>();
  tabs.Add(toggle);
  return toggle;
}

Ref<ToggleGroup> Tabs(SceneObject& parent) {
  auto tabs = Pin(Row(parent, 3), Edge::Top, {0, 31})->Add<ToggleGroup>();
  // AddTab has already joined the toggle to the group when it is switched on, so the group has a
  // tab chosen from the start.
  AddTab<NumberOfCorrectAndErrorAnswersStatisticsTab>(tabs, "CorrectAndErrors",
                                                      {"statistics.correctAndErrors"})
      ->SetOn(true);
  AddTab<NumberOfCorrectAnswersStatisticsTab>(tabs, "Correct", {"statistics.correct"});
  AddTab<NumberOfErrorsStatisticsTab>(tabs, "Errors", {"statistics.errors"});
  AddTab<ErrorPercentageStatisticsTab>(tabs, "ErrorPercentage", {"statistics.errorPercentage"});
  AddTab<NumberOfCorrectAnswersInRowStatisticTab>(tabs, "InRow", {"statistics.inRow"});
  AddTab<LastAnswerWasCorrectStatisticsTab>(tabs, "LastCorrect", {"statistics.lastCorrect"});
  AddTab<LastAnswerDateStatisticsTab>(tabs, "LastDate", {"statistics.lastDate"});
  return tabs;
}

// Factor 0 comes out at 49 + 43.5 = 92.5 and factor 12 at 1136.5, half a cell short of the table's
// right edge.
float ColumnCentre(int factor) {
  return HeaderWidth + (static_cast<float>(factor) + 0.5F) * Cell.x;
}

void Header(SceneObject& row, std::string text, float x) {
  Pin(Label(row, "Header", {HeaderWidth, HeaderHeight}, 20, Palette::White), Edge::Left, {x, 0})->text =
      std::move(text);
}

void HeaderRow(SceneObject& table) {
  auto row = Sized(table.AddChild("Headers"), {Width, HeaderHeight});
  Stretch(Slab(row, "rounded-small", {}, HeaderColor), {1, 1});
  Header(row, "×", HeaderWidth / 2);
  for (int m2 = 0; m2 < Factors; ++m2) Header(row, std::to_string(m2), ColumnCentre(m2));
}

void FactRow(SceneObject& table, int m1) {
  auto row = Sized(table.AddChild("Facts"), {Width, Cell.y});
  row->Add<StatisticsGridRow>();
  Pin(Slab(row, "rounded-small", {HeaderWidth - 2, Cell.y - 2}, HeaderColor), Edge::Left,
      {HeaderWidth / 2, 0});
  Header(row, std::to_string(m1), HeaderWidth / 2);

  const Color stripe = m1 % 2 == 0 ? Palette::Cream : Color::Hex(0xe3eef8);
  for (int m2 = 0; m2 < Factors; ++m2) {
    const Vec2 centre{ColumnCentre(m2), 0};
    // Two units less than the cell each way leave a thin gap between neighbours. The label is
    // added after this backing, at the same centre, so that it lies on top.
    Pin(Sized(Art(row, "ui/white", stripe), Cell - 2.F), Edge::Left, centre);
    auto cell =
        Pin(Label(row, fmt::format("Cell_{}x{}", m1, m2), Cell - Vec2(10, 0), 20), Edge::Left, centre);
    // A date shrinks and breaks before its time.
    cell->style.wrap = true;
  }
}

}  // namespace

Ref<SceneObject> StatisticsTable(SceneObject& parent) {
  auto statistics = Sized(parent.AddChild("Statistics"), {Width, 560});
  auto tabs = Tabs(statistics);
  auto table = At(Column(statistics, 0), {0, -32});
  HeaderRow(table);
  for (int m1 = 0; m1 < Factors; ++m1) FactRow(table, m1);
  // Comes after the last row, so that the texts of all rows are there to be left out of the flip.
  FlipAllButTexts(table);
  // By now the rows and cells exist and one tab is on, so the component starts with a complete
  // table.
  table->Add<StatisticsGridComponent>()->group = tabs;
  return statistics;
}

}  // namespace Content
