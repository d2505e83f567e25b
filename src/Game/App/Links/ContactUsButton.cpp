/*
 * Takes a click through the gate and an explaining dialog to a prepared mail. A refusal at either
 * step ends the path before analytics are told or the install id is fetched.
 */
#include "Game/App/Links/ContactUsButton.h"

#include <fmt/core.h>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"

namespace Corvel::App {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_';
}

}  // namespace

Task<> ContactUsButton::SendContactUsEmail() {
  if (!co_await MayLeave()) co_return;
  if (co_await ModalDialogManager::ShowModal(contactUsDialog) != ModalDialogResult::Ok) co_return;

  AppAnalytics::Workflow::ContactUs();
  const auto installId = co_await Service<ICrashReporter>().GetInstallIdAsync();
  // Without an install id the brackets stay empty.
  const std::string subject = fmt::format("{0} [{1}]", localizedEmailSubject.Get(), installId.value_or(""));
  SendEmail(Service<BuildSettings>().Get("supportEmail"), subject, "");
}

void ContactUsButton::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  Service<IUrlOpener>().Open(
      fmt::format("mailto:{}?subject={}&body={}", email, EscapeUrl(subject), EscapeUrl(body)));
}

std::string ContactUsButton::EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast keeps bytes above 127 from
    // being formatted as negative numbers where char is signed.
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace Corvel::App
