#pragma once

#include <string_view>

#include "Engine/Locale/LocalizedString.h"
#include "Game/App/Links/LinkButton.h"
#include "Game/Infrastructure/Dialogs/ModalDialog.h"

namespace Corvel::App {

/// Prepares a mail to the maker's support, whose subject carries the install id.
class ContactUsButton final : public GatedButton {
 public:
  LocalizedString localizedEmailSubject;
  /// Explains what is about to happen.
  Template<ModalDialog> contactUsDialog;

  Task<> SendContactUsEmail();

  static void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
  /// As a form value, except that a blank is "%20": mail programs show a "+" as it stands.
  static std::string EscapeUrl(std::string_view text);

 private:
  void OnClick() override { Spawn(SendContactUsEmail()); }
};

}  // namespace Corvel::App
