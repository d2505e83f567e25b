/*
 * Lays out the page for parents in two columns, one about teaching and one about data. `Topic`
 * builds a column from a heading and a list of points, giving each point a line with an emblem and
 * a paragraph.
 */
#include "Content/Parents/Furniture.h"
#include "Content/Parents/Pages.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"

namespace Content {
namespace {

// One line of a topic. `key` names the localized text and is not shown itself.
struct Point {
  std::string icon;
  std::string key;
};

void Topic(SceneObject& columns, LocalizedString heading, Color color, const std::vector<Point>& points) {
  auto topic = Column(columns, 14);
  Caption(topic, std::move(heading), {PageColumnSize.x, 56}, 36, color);
  for (const auto& [icon, key] : points) {
    auto line = Row(topic, 18);
    Emblem(line, icon, 64, color);
    // The paragraph takes what the emblem and the gap leave of the column: 64 + 18 = 82.
    auto text = Paragraph(line, {key}, {PageColumnSize.x - 82, 104}, 23);
    text->style.align = TextAlign::Start;
    text->style.bold = false;
  }
}

}  // namespace

void AboutPage(SceneObject& page) {
  auto columns = Row(page, 36);
  Topic(columns, {"about.teaching"}, Palette::Blue,
        {{"map", "about.order"},
         {"grid", "about.steps"},
         {"heart", "about.mistakes"},
         {"restart", "about.reviews"}});
  Topic(
      columns, {"about.data"}, Color::Hex(0x46a04a),
      {{"lock", "about.stored"}, {"chart", "about.usage"}, {"mail", "about.email"}, {"star", "about.money"}});
}

}  // namespace Content
