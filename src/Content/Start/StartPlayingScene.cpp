#include "Content/Start/StartPlayingScene.h"

#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Content/World/Scenery.h"

namespace Content {
namespace {

Ref<SkeletonAnimation> Meadow(SceneObject& root) {
  const Place& meadow = PlaceNamed("meadow");
  Scenery(root, meadow);
  At(Monster(root, meadow), {400, TrailHeight});
  return At(Koala(root, "wave"), {-380, TrailHeight});
}

void GameTitle(SceneObject& screen) {
  auto banner = Pin(screen.AddChild("Banner"), Edge::Top, {0, 150});
  Outlined(Caption(banner, {"game.title"}, {900, 170}, 136, Palette::Yellow), 10);
  Sway(At(Art(banner, "ui/star-big"), {-470, 20}), 10, 2.6F);
  Sway(At(Art(banner, "ui/star-big"), {470, 20}), -10, 2.6F);
  Sway(banner, 1.2F, 5);
  SlideIn(Entrance(banner), banner, {0, 300}, 0, 0.6F);
}

Ref<Button> StartButton(SceneObject& screen) {
  auto spot = At(screen.AddChild("Start"), {0, -70});
  Spin(Art(spot, "ui/rays", Palette::White.WithAlpha(0.7F)));
  auto beating = spot->AddChild("Beating");
  Pulse(beating);
  return IconButton(beating, "StartButton", "play", Face::Green, {260, 170});
}

}  // namespace

void StartPlayingScene(SceneObject& root) {
  PlayMusic("music-map");
  Meadow(root);
  auto screen = Screen(root, "Controls");
  GameTitle(screen);
  LeadsTo(StartButton(screen), Scenes::Map);
  OpeningCurtain(root);
}

}  // namespace Content
