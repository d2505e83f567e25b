/*
 * Puts the analytics timer on the scene's root and the back button on a panel of its own, which is
 * returned so that a caller can place more beside the button.
 */
#include "Content/Rewards/SideTrip.h"

#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/Analytics/SceneTrackers.h"

namespace Content {

Ref<SceneObject> SideTrip(SceneObject& root, std::string analyticsName) {
  PlayMusic("music-map");
  auto screen = Screen(root, "Controls", Layer::Panel);
  root.Add<AnalyticsTimerComponent>()->namePrefix = std::move(analyticsName);
  LeadsTo(BackButton(screen), Scenes::Map);
  OpeningCurtain(root);
  return screen;
}

}  // namespace Content
