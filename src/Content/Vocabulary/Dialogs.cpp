/*
 * Turns an object into a dialog: a screen that catches the pointer, with a shade and a card inside
 * one faded content object, and a timeline each for coming and going. `OkCancel` adds the buttons
 * and the component that plays those timelines.
 */
#include "Content/Vocabulary/Dialogs.h"

namespace Content {

DialogFrame Dialog(SceneObject& root, Vec2 size, Layer layer) {
  MakeScreen(root, layer);
  root.Add<PointerTarget>();

  DialogFrame frame;
  frame.content = Stretch(root.AddChild("Content"));
  // Starts invisible; the fades and the reach tracks below use this same group.
  Fader(frame.content)->alpha = 0;
  frame.background = Shade(frame.content)->Owner();
  frame.card = At(Card(frame.content, size), {0, 20});

  frame.showTimeline = Timeline(root);
  for (const auto& part : {frame.content, frame.background, frame.card}) Appear(frame.showTimeline, part);
  FadeIn(frame.showTimeline, frame.content, 0, 0.15F);
  SlideIn(frame.showTimeline, frame.card, {0, -140}, 0, 0.35F);
  ReachableAtEnd(frame.showTimeline, frame.content);

  frame.hideTimeline = Timeline(root);
  OutOfReach(frame.hideTimeline, frame.content);
  SlideOut(frame.hideTimeline, frame.card, {0, -140}, 0, 0.25F);
  // Ends at 0.25 seconds, together with the card's slide.
  FadeOut(frame.hideTimeline, frame.content, 0.1F, 0.15F);
  return frame;
}

Ref<SceneObject> ButtonRow(SceneObject& card) {
  return Pin(Row(card, 40), Edge::Bottom, {0, 4});
}

Ref<OkCancelModalDialog> OkCancel(SceneObject& root, const DialogFrame& frame) {
  auto buttons = ButtonRow(frame.card);
  auto dialog = Framed<OkCancelModalDialog>(root, frame);
  dialog->content = frame.content;
  // Cancel is made first because the row takes its buttons in order.
  dialog->cancelButton = CancelButton(buttons);
  dialog->okButton = OkButton(buttons);
  return dialog;
}

}  // namespace Content
