/*
 * Opens a link only after a passed challenge, which is asked anew on every click.
 */
#include "Game/App/Links/LinkButton.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/IUrlOpener.h"

namespace Corvel::App {

Task<bool> GatedButton::MayLeave() const {
  // A button without a gate template may leave at once.
  if (!parentGateTemplate) co_return true;
  co_return co_await ParentGateScenesGuard::ChallengeUser(parentGateTemplate);
}

Task<> LinkButton::NavigateToUrl() {
  if (co_await MayLeave()) Service<IUrlOpener>().Open(link);
}

}  // namespace Corvel::App
