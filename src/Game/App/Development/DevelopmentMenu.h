#pragma once

#include <string>

#include "Engine/Text/Text.h"
#include "Engine/Ui/InputField.h"
#include "Game/App/ButtonHandler.h"
#include "Game/App/Rating/RateUs.h"

// The small tools of the development menu.
namespace Corvel::App {

class DevelopmentMenuContentRow final : public Component {
 public:
  Ref<Text> titleTextField;
  Ref<Text> valueTextField;

  void Setup(std::string title, std::string value) const;
};

class RemoteConfigDevMenuPage final : public Component {
 public:
  Ref<Text> content;

 private:
  void Start() override;
};

class InstallIdLabel final : public Component {
 public:
  Ref<Text> label;

 private:
  void Start() override { Spawn(ShowInstallId()); }
  Task<> ShowInstallId();
};

/// Shows the game's rating dialog, whatever was answered before.
class ShowCustomRateUsDialogButton final : public ButtonHandler {
 public:
  Template<Tarnwell::Areas::CustomRateUsDialog> dialogTemplate;

 private:
  void OnClick() override { Spawn(ShowDialog()); }
  Task<> ShowDialog();
};

class ShowSystemRateUsDialogButton final : public ButtonHandler {
 public:
  Ref<Tarnwell::Areas::RateUs> rateUsComponent;

 private:
  void OnClick() override;
};

/// Anything but a whole number that a balance can be leaves the coins as they were.
class SetMoneyAmountPanel final : public ButtonHandler {
 public:
  Ref<InputField> input;

 private:
  void OnActivate() override;
  void OnClick() override;
  void ShowBalance() const;
};

/// Wipes all that is stored and quits, without asking.
class DeleteAllUserPreferencesButton final : public ButtonHandler {
 public:
  static void DeleteAllPreferences();

 private:
  void OnClick() override { DeleteAllPreferences(); }
};

}  // namespace Corvel::App
