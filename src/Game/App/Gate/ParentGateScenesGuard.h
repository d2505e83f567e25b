#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Infrastructure/Scenes/ProtectedSceneLoaderAsset.h"
#include "Game/Localization/BoundStates.h"

namespace Corvel::App {

/// The adult check before every way out of the child's area. It shows the panel of the selected language, and
/// answers whether the user passed. Where a context may be left out, it is the active scene's name.
class ParentGateScenesGuard final : public ProtectedSceneGuard {
 public:
  using Context = std::optional<std::string>;

  /// Each is on the object of a `ParentGatePanelBase`.
  Ref<LocalizationState> defaultPanelState;
  std::vector<Ref<LocalizationState>> panelStates;
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;

  Task<bool> ChallengeUser(std::string context) override;

  /// Makes a gate for one challenge.
  static Task<bool> ChallengeUser(Template<ParentGateScenesGuard> parentGateTemplate, Context context = {});
  /// Does not ask again where the user has passed in this run.
  static Task<bool> CreateAndChallengeUserOnce(Template<ParentGateScenesGuard> parentGateTemplate,
                                               Context context = {});
  static void ResetChallengeUserHistoryFor(const Context& context = {});

 private:
  Ref<LocalizationState> GetCurrentParentGatePanelState() const;
};

/// Forgets a pass for its scene, so that every visit is challenged.
class ResetParentGateStateForCurrentScene final : public Component {
  void Start() override { ParentGateScenesGuard::ResetChallengeUserHistoryFor(); }
};

}  // namespace Corvel::App
