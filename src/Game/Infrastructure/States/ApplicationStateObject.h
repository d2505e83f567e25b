#pragma once

#include <optional>
#include <vector>

#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Infrastructure/States/ApplicationState.h"

namespace Corvel::Infrastructure {

/// Shows its own object in some application states and hides it in the others: at once for the state found at
/// the start, through timelines afterwards. The object must be authored active, or it never starts.
class ApplicationStateObject final : public Component {
 public:
  Ref<ApplicationStateVariable> applicationState;
  std::vector<Ref<ApplicationState>> enabledForStates;
  std::vector<Ref<TimelinePlayer>> showTimelines;
  std::vector<Ref<TimelinePlayer>> hideTimelines;

 private:
  void Start() override;

  void Follow(const Ref<ApplicationState>& state);
  void Interrupt();
  Task<> Show();
  Task<> Hide();

  std::optional<Task<>> transition_;
  bool hiding_ = false;
  bool updateWithAnimation_ = false;
};

}  // namespace Corvel::Infrastructure
