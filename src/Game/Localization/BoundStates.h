#pragma once

#include <optional>
#include <vector>

#include "Game/Infrastructure/Build/Store.h"
#include "Game/Infrastructure/Components/LocalizationComponent.h"
#include "Game/Infrastructure/States/State.h"

// Scene content that differs by language or by store is authored as alternatives: the `State`s of one
// machine, each marked with what it stands for. Two marked alike are an error, as is having none that fits.
namespace Corvel::Infrastructure {

class BoundState : public Component {
 public:
  void Set() const { Owner().Get<State>()->Set(); }
};

struct LocalizationState final : BoundState {
  Locale locale;
};

struct StoreSpecificState final : BoundState {
  Store store{};
};

/// Keeps the child that stands for the selected locale current, or else the one for `defaultLocale`.
class LocalizationStateMachine final : public LocalizationComponent {
 public:
  std::optional<Locale> defaultLocale;

 private:
  void OnLocalize(const Locale& locale) override;
};

/// Makes the child that stands for the build's store current, or else the one for `defaultStore`.
class StoreSpecificStateMachine final : public Component {
 public:
  Store defaultStore{};

 private:
  void Start() override;
};

/// Hides its object in builds for any other store than these.
class StoreSpecificComponent final : public Component {
 public:
  std::vector<Store> stores;

 private:
  void Start() override;
};

}  // namespace Corvel::Infrastructure
