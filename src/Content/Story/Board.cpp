/*
 * Slides a sheet in from above on a timeline of the given stage, then offers a button once the
 * sheet has settled. The way out is a separate script appended to the sequence, so the caller's
 * stage has to be there first.
 */
#include "Content/Story/Board.h"

#include "Content/Levels/Stages.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"

namespace Content {

Board BoardFor(SceneObject& sequence, SceneObject& stage) {
  constexpr Vec2 Place{182, 8};
  constexpr float Ready = 1.1F;
  const Vec2 above = OutOfSight(Place + Vec2(0, 860)) - Place;
  auto screen = Screen(sequence, "Board", Layer::Panel);
  auto sounds = Speaker(screen, Bus::Actions);
  auto sheet = Hidden(At(screen->AddChild("Sheet"), Place));
  auto card = Card(sheet, Board::Size);
  auto foot = Hidden(At(sheet->AddChild("Proceed"), {0, -Board::Size.y / 2 + 18}));
  PopIn(Entrance(foot), foot);

  auto show = Timeline(stage);
  Appear(show, sheet);
  SlideIn(show, sheet, above, 0, 0.55F);
  Sound(show, sounds, "whoosh");
  Appear(show, foot, Ready);

  auto hide = Scripted(sequence, "PutAway");
  SlideOut(hide, sheet, above, 0, 0.4F);
  Vanish(hide, sheet, 0.4F);
  auto button = ProceedButton(foot);
  // The first click shuts off the pointer for the whole foot, so the button cannot be pressed
  // again while the sheet slides away.
  foot->untilDestroyed +=
      button->clicked.Subscribe([group = Fader(foot)] { group->receivesPointer = false; });
  return {card, button, show};
}

}  // namespace Content
