/*
 * Draws the multiplication table on a card in two layers: first the headers and starred empty
 * cells, then the products, which pop in over them in a diagonal wave. Both layers ask the same
 * Squares value for sizes and positions, so each product lands exactly on its empty cell. The game
 * mode sets how far the table goes: up to 10 in one mode, otherwise up to the largest factor that
 * ProgressGrid knows.
 */
#include <array>

#include <fmt/core.h>

#include "Content/Rewards/RewardScenes.h"
#include "Content/Rewards/SideTrip.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Content/World/Scenery.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Scenes/Records/ProgressGrid.h"

namespace Content {
namespace {

/// The rows fill up as the stripes of a rainbow.
constexpr std::array<std::uint32_t, ProgressGrid::LargestFactor> RowColors{
    0xff9aa8, 0xffab85, 0xffc46b, 0xffdd5c, 0xd3e764, 0x9be07c,
    0x7adfb4, 0x74d9e3, 0x8cc8fa, 0xaab4fb, 0xcba6f7, 0xf4a3e3};

/// Where the squares of a table up to some factor lie. Row and column 0 are the headers.
struct Squares {
  int largestFactor;

  // The extra one makes room for the header row and column. Up to 10 there are 11 squares each
  // way, so the pitch is about 72.7 by 57.5.
  Vec2 Pitch() const { return Vec2(800, 632) / static_cast<float>(largestFactor + 1); }
  Vec2 Size() const { return Pitch() - 5.F; }
  // Taking away half the largest factor centres the grid: up to 10, column 0 lies five pitches
  // from the middle and column 5 right in it. The negative y makes the rows run downwards, and
  // with East Arabic numbers x is negated too, so that the columns run from the right.
  Vec2 Centre(int row, int column) const {
    const Vec2 direction(GameState::UsesEastArabicNumbers() ? -1 : 1, -1);
    return (Vec2(column, row) - static_cast<float>(largestFactor) / 2) * Pitch() * direction;
  }

  Ref<SceneObject> Add(SceneObject& parent, int row, int column, Color color) const {
    return At(Slab(parent, "rounded-small", Size(), color), Centre(row, column))->Owner();
  }

  void Write(SceneObject& square, std::string name, std::string text, Color color) const {
    Label(square, std::move(name), Size() - Vec2(4, 0), Size().y * 0.64F, color)->text = std::move(text);
  }
};

void EmptyTable(SceneObject& card, const Squares& squares) {
  squares.Write(squares.Add(card, 0, 0, Palette::Red), "Header", "×", Palette::White);
  for (int i = 1; i <= squares.largestFactor; ++i) {
    squares.Write(squares.Add(card, i, 0, Palette::Ink), "Header", std::to_string(i), Palette::White);
    squares.Write(squares.Add(card, 0, i, Palette::Ink), "Header", std::to_string(i), Palette::White);
    for (int j = 1; j <= squares.largestFactor; ++j) {
      Icon(squares.Add(card, i, j, Palette::Cream), "star", 26, Palette::Sand);
    }
  }
}

void Marks(SceneObject& card, const Squares& squares) {
  auto marks = card.AddChild("Marks");
  marks->Add<ProgressGrid>();
  auto wave = Entrance(marks);
  for (int m1 = 1; m1 <= ProgressGrid::LargestFactor; ++m1) {
    for (int m2 = 1; m2 <= ProgressGrid::LargestFactor; ++m2) {
      // The child is added even for a pair beyond the table, so the marks keep the same number and
      // order in every mode. Were the check to come first, the children after a skipped pair would
      // move up.
      auto mark = marks->AddChild("Mark");
      if (std::max(m1, m2) > squares.largestFactor) continue;
      auto square = squares.Add(mark, m1, m2, Color::Hex(RowColors.at(m1 - 1)));
      squares.Write(square, fmt::format("Mark_{}x{}", m1, m2), std::to_string(m1 * m2), Palette::Ink);
      // The delay grows with the sum of the factors, so squares on one diagonal start together:
      // 1×1 after 0.26 seconds, 10×10 after 0.8.
      PopIn(wave, square, 0.2F + 0.03F * static_cast<float>(m1 + m2), 0.3F);
    }
  }
}

void Banner(SceneObject& screen) {
  auto banner = Mirrored(At(screen.AddChild("Banner"), {-435, 176}));
  Outlined(Paragraph(banner, {"progress.title"}, {350, 150}, 54, Palette::Yellow), 6);
  Sway(banner, 1.5F, 5);
}

}  // namespace

void ProgressScene(SceneObject& root) {
  Scenery(root, PlaceNamed("meadow"), {.sun = {-345, 302}});
  auto koala = Flipped(Mirrored(Scaled(At(Koala(root), {-450, TrailHeight}), 0.9F)));
  Act(Entrance(koala), koala, "cheer", 0.5F);

  auto screen = Screen(root, "Table");
  Banner(screen);
  auto card = Mirrored(At(Card(screen, {850, 682}), {195, 3}));
  const Squares squares{GameState::Mode().Value() == GameMode::x10 ? 10 : ProgressGrid::LargestFactor};
  EmptyTable(card, squares);
  Marks(card, squares);
  // The offset is taken from the card's own x, so the card comes in from the side on which it
  // stands: 195 gives 292.5.
  SlideIn(Entrance(card), card, {1.5F * card->position.x, 0});
  PlayUiSound("sparkle");
  SideTrip(root, "Progress");
}

}  // namespace Content
