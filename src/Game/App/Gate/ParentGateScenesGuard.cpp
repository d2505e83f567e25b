/*
 * Shows one locale's panel between two timelines and passes on its verdict. The static calls make
 * a gate for a single challenge and turn a missing context into the active scene's name. A set of
 * passed contexts, held outside the gates, lets the once-only variant skip the question until that
 * context is reset.
 */
#include "Game/App/Gate/ParentGateScenesGuard.h"

#include <set>

#include "Engine/Core/Slots.h"
#include "Engine/Scene/ScopedInstance.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/App/Gate/ParentGatePanelBase.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::App {
namespace {

using Status = AppAnalytics::Workflow::ParentGateStatus;

std::set<std::string>& PassedContexts() {
  return Lazy([] { return std::set<std::string>(); });
}

std::string OrActiveScene(const ParentGateScenesGuard::Context& context) {
  return context.value_or(SceneManager::Instance().ActiveScene().name);
}

}  // namespace

Task<bool> ParentGateScenesGuard::ChallengeUser(std::string context) {
  const Ref<SceneObject> panel = GetCurrentParentGatePanelState()->Owner();
  // Every panel is switched off first, the default one separately because it need not be in the
  // list, so that only the chosen one shows.
  defaultPanelState->Owner().SetActive(false);
  for (const auto& state : panelStates) state->Owner().SetActive(false);

  AppAnalytics::Workflow::ParentGate(context, Status::Opened);
  panel->SetActive(true);
  co_await PlayAsync(showTimeline);
  const bool passed = co_await panel->Get<ParentGatePanelBase>()->ChallengeUser();
  AppAnalytics::Workflow::ParentGate(context, passed ? Status::Passed : Status::Closed);

  co_await PlayAsync(hideTimeline);
  // Time has passed in the waits above, so the panel is tested before it is touched again.
  if (panel) panel->SetActive(false);
  co_return passed;
}

Task<bool> ParentGateScenesGuard::ChallengeUser(Template<ParentGateScenesGuard> parentGateTemplate,
                                                Context context) {
  // The coroutine holds the instance, so the gate lives until the verdict is in.
  const ScopedInstance gate(parentGateTemplate);
  co_return co_await gate->ChallengeUser(OrActiveScene(context));
}

Task<bool> ParentGateScenesGuard::CreateAndChallengeUserOnce(
    Template<ParentGateScenesGuard> parentGateTemplate, Context context) {
  // The name is fixed before the wait, so a pass is stored under the scene that asked, even if
  // another is active by then.
  const std::string name = OrActiveScene(context);
  if (PassedContexts().contains(name)) co_return true;
  const bool passed = co_await ChallengeUser(parentGateTemplate, name);
  if (passed) PassedContexts().insert(name);
  co_return passed;
}

void ParentGateScenesGuard::ResetChallengeUserHistoryFor(const Context& context) {
  PassedContexts().erase(OrActiveScene(context));
}

Ref<LocalizationState> ParentGateScenesGuard::GetCurrentParentGatePanelState() const {
  for (const auto& state : panelStates) {
    if (state->locale == Localization::Instance().SelectedLocale()) return state;
  }
  return defaultPanelState;
}

}  // namespace Corvel::App
