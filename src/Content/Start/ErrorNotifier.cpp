/*
 * Lays a scrolling column of error rows down the left edge and gives it to a
 * ReporterErrorNotifier, which is in turn given to a LogViewer on the same parent. Each row is
 * built from a template.
 */
#include "Content/Start/ErrorNotifier.h"

#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Drawing/RectMask.h"
#include "Game/Analytics/ReporterErrorNotifier.h"

namespace Content {
namespace {

constexpr float Width = 384;

Ref<Text> ErrorRow(SceneObject& root) {
  root.size = {Width, 96};
  root.Add<RectMask>();
  Stretch(Art(root, "ui/white", Color::Hex(0xff0000)));
  auto text = Stretch(root.AddChild("Error"), {4, 4})->Add<Text>();
  // Markup is off and digits are kept, so that a message appears as it was logged.
  text->style = {.size = 18, .align = TextAlign::Start, .wrap = true, .alignTop = true, .markup = false};
  text->keepDigits = true;
  return text;
}

}  // namespace

void ErrorNotifier(SceneObject& parent) {
  auto strip = Screen(parent, "Errors", Layer::Diagnostics)->AddChild("List");
  strip->anchors = {Edge::BottomLeft, Edge::TopLeft};
  // The height of 0 adds nothing to the span between the two anchors, so the strip is as tall as
  // the window. Half the width as x puts its left edge at 0.
  At(Sized(strip, {Width, 0}), {Width / 2, 0});

  auto notifier = parent.Add<ReporterErrorNotifier>();
  notifier->listGroup = Fader(strip);
  notifier->list = strip->Add<ScrollView>();
  notifier->list->content = Column(strip, 2);
  notifier->rowTemplate = {"Row", ErrorRow};
  parent.Add<LogViewer>()->notifier = notifier;
}

}  // namespace Content
