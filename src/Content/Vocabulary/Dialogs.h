#pragma once

#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Motion.h"
#include "Game/Infrastructure/Dialogs/OkCancelModalDialog.h"

namespace Content {

/// What every dialog is made of: a card that slides in over a dimmed screen.
struct DialogFrame {
  /// All that can be seen; `background` and `card` lie in it.
  Ref<SceneObject> content;
  Ref<SceneObject> background;
  Ref<SceneObject> card;
  /// Also activates the other three.
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;
};

/// Turns `root` into a dialog. Nothing behind it can be touched for as long as `root` is active, and
/// nothing on it while it comes or goes.
DialogFrame Dialog(SceneObject& root, Vec2 size, Layer layer = Layer::Dialog);

/// Adds the component that runs a dialog, and gives it the frame's timelines.
template <class T>
Ref<T> Framed(SceneObject& root, const DialogFrame& frame) {
  auto dialog = root.Add<T>();
  dialog->showTimeline = frame.showTimeline;
  dialog->hideTimeline = frame.hideTimeline;
  return dialog;
}

/// A row for buttons that straddles the bottom edge of a card.
Ref<SceneObject> ButtonRow(SceneObject& card);

/// Adds the two buttons to a frame and makes it an OK/Cancel dialog.
Ref<OkCancelModalDialog> OkCancel(SceneObject& root, const DialogFrame& frame);

}  // namespace Content
