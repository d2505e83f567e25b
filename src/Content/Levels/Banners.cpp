/*
 * Builds the large captions that open and close a level. PlaceBanner adds its caption to a
 * timeline that another stage owns, while CelebrationStage makes a stage of its own at the goal,
 * with cheers, sounds, confetti and a ribbon.
 */
#include "Content/Levels/Banners.h"

#include "Content/Levels/Effects.h"
#include "Content/Levels/Stages.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Ribbon.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/World/Koala.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Timeline/SkeletonTracks.h"

namespace Content {

void PlaceBanner(TimelinePlayer& timeline, const Place& place, int levelId) {
  auto banner = At(Screen(timeline.Owner(), "Banner", Layer::Panel)->AddChild("Place"), {0, 120});
  Outlined(Caption(banner, place.Name(), {900, 120}, 84, Palette::White), 7);
  auto star = At(Scaled(Art(banner, "ui/star-big"), 1.1F), {0, 116});
  At(Label(star, "LevelNumber", {70, 70}, 52), {0, -6})->text = std::to_string(levelId);
  // Grows from nothing at 0.15 s to full size at 0.55 s and shrinks away between 2 s and 2.3 s.
  // The second key at full size makes it hold in between; without it the shrinking would start at
  // 0.55 s.
  timeline.Add<ScaleTrack>(banner)
      .Key(0.15F, {})
      .Key(0.55F, {1, 1}, Ease::OutBack)
      .Key(2, {1, 1})
      .Key(2.3F, {}, Ease::InBack);
}

void CelebrationStage(SceneObject& sequence, const Trail& trail) {
  constexpr float Seconds = 2.4F;
  auto timeline = Scripted(sequence, "Celebration");
  ViewStop(timeline, trail, trail.goal, ViewAhead::Close);
  timeline->Add<SkeletonAnimationTrack>(trail.koala).Clip(0, Seconds, {KoalaAnimation("cheer"), true});
  MonsterCheers(timeline, trail, 0, Seconds);
  Sound(timeline, trail.actionSounds, "fanfare");
  Sound(timeline, trail.emotionSounds, "cheer", 0.3F);

  // A canvas must not lie under the stage, which has moved.
  auto screen = Hidden(Screen(sequence, "Cheers", Layer::Panel));
  // Confetti goes off when its object becomes active, so the screen is built hidden and shown by
  // the timeline. Otherwise it would burst while the level is still being built.
  Appear(timeline, screen);
  Pin(Confetti(screen), Edge::Bottom, {0, 0});
  auto banner = At(Scaled(Ribbon(screen, {"level.wellDone"}), 0.72F), {0, 240});
  PopIn(timeline, banner, 0.1F, 0.45F);
}

}  // namespace Content
