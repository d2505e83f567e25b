#pragma once

#include <string>

#include "Game/App/ButtonHandler.h"
#include "Game/App/Gate/ParentGateScenesGuard.h"

namespace Corvel::App {

/// A button that leads out of the game, through the parental gate if it has one.
class GatedButton : public ButtonHandler {
 public:
  Template<ParentGateScenesGuard> parentGateTemplate;

 protected:
  Task<bool> MayLeave() const;
};

class LinkButton final : public GatedButton {
 public:
  std::string link;

  Task<> NavigateToUrl();

 private:
  void OnClick() override { Spawn(NavigateToUrl()); }
};

}  // namespace Corvel::App
