#pragma once

#include <vector>

#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Scenes/ProtectedSceneLoaderAsset.h"

namespace Corvel::App {

/// Presents other games of the maker, whose download pages lie behind the parental gate. It shows itself when
/// it is made, and destroys itself.
class NewGameAdsDialog final : public Component {
 public:
  /// Each has a `TarnwellAppComponent` beside it.
  std::vector<Ref<Button>> tryGameButtons;
  Ref<Button> cancelButton;
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;
  /// Hidden until `showTimeline` brings them in.
  std::vector<Ref<SceneObject>> contentObjects;
  Template<ProtectedSceneGuard> protectedSceneGuardTemplate;

  Task<> OpenDownloadPage(Ref<Button> button);
  Task<> Close();

 private:
  void Start() override;

  bool closing_ = false;
};

}  // namespace Corvel::App
