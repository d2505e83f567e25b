/*
 * Makes a toggle card, enters it in its group and adds a tick in the corner that follows the
 * toggle's value for as long as the card exists.
 */
#include "Content/Modes/ChoiceCard.h"

#include "Content/Vocabulary/Motion.h"

namespace Content {

Ref<Toggle> ChoiceCard(ToggleGroup& group, std::string name, Vec2 size) {
  auto card = KeyToggle(group.Owner(), std::move(name), size);
  group.Add(card);

  auto tick = Pin(card->Owner().AddChild("Tick"), Edge::TopRight, {14, 14});
  Sized(Art(tick, "ui/check-on"), {68, 68});
  PopIn(Entrance(tick), tick);
  card->untilDestroyed += card->Observe().Subscribe([tick](bool on) { tick->SetActive(on); });
  return card;
}

}  // namespace Content
