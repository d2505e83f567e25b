#pragma once

#include <vector>

#include "Game/App/ButtonHandler.h"
#include "Game/App/Promotions/NewGameAdsDialog.h"

// The buttons that open a `NewGameAdsDialog`. Those for a single game wait until the child has reached 1.5.
namespace Corvel::App {

/// The `Yarrowdale` button. It has one look that asks for attention, and a quiet one once it has been opened.
class NewGameAds final : public Component {
 public:
  static constexpr const char* AdsOpenedSettingKeyName = "App.TryNewGameAdsWasOpened";

  Ref<SceneObject> activeAdsStateObject;
  Ref<SceneObject> nonActiveAdsStateObject;
  Ref<SceneObject> backgroundObject;
  Template<NewGameAdsDialog> adsDialogTemplate;
  std::vector<Ref<Button>> buttons;

  static bool IsTryNewGameAdsWasOpened();
  Task<> ShowAdsDialog();

 private:
  void Start() override;
};

/// The `Fernhollow` button. Once it has been opened it is seen only on odd days of the month.
class FhGameAd final : public ButtonHandler {
 public:
  static constexpr const char* AdsOpenedSettingKeyName = "App.TryFhGameAdsWasOpened";

  Ref<SceneObject> adCanvas;
  Template<NewGameAdsDialog> adsDialogTemplate;

  static bool IsTryNewGameAdsWasOpened();
  void ShowAdsDialog() const;

 private:
  void OnActivate() override;
  void OnClick() override { ShowAdsDialog(); }
};

class OtherGames final : public ButtonHandler {
 public:
  /// May be unset.
  Ref<SceneObject> backgroundObject;
  Template<NewGameAdsDialog> adsDialogTemplate;

  void ShowAdsDialog() const { adsDialogTemplate.Instantiate(); }

 private:
  void OnActivate() override;
  void OnClick() override { ShowAdsDialog(); }
};

/// The map's place for at most one promotion, which two remote switches choose.
class OtherGamesArea final : public Component {
 public:
  Ref<SceneObject> ydlAd;
  Ref<SceneObject> fhAd;
  Ref<SceneObject> otherGames;

 private:
  void Start() override;
};

}  // namespace Corvel::App
