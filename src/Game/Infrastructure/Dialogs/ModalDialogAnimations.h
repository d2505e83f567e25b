#pragma once

#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

// How a dialog with a flow of its own comes and goes. It looks these up on its object.

namespace Corvel::Infrastructure {

class IShowModalDialogAnimation {
 public:
  virtual ~IShowModalDialogAnimation() = default;
  virtual Task<> ShowDialogWithAnimation() = 0;
};

class IHideModalDialogAnimation {
 public:
  virtual ~IHideModalDialogAnimation() = default;
  virtual Task<> HideDialogWithAnimation() = 0;
};

class ShowModalDialogUsingTimeline final : public Component, public IShowModalDialogAnimation {
 public:
  Ref<TimelinePlayer> timeline;

  Task<> ShowDialogWithAnimation() override { return PlayAsync(timeline); }
};

class HideModalDialogUsingTimeline final : public Component, public IHideModalDialogAnimation {
 public:
  Ref<TimelinePlayer> timeline;

  Task<> HideDialogWithAnimation() override { return PlayAsync(timeline); }
};

}  // namespace Corvel::Infrastructure
