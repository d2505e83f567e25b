#pragma once

#include <optional>

#include "Engine/Reactive/Command.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Scenes/Map/MapPoint.h"

namespace Corvel::Multiplication {

/// Gives the `MapPoint` of its object a look, and an action that cannot be tapped again until it has ended.
template <void (MapPoint::*Mark)() const, Task<> (MapPoint::*Action)()>
class MapPointState final : public ReactiveBaseComponent {
 private:
  void OnActivate() override {
    MapPoint& point = *Owner().template Get<MapPoint>();
    (point.*Mark)();
    if (!command_) command_.emplace([&point] { return (point.*Action)(); });
    subscriptions += point.button->Bind(*command_);
  }

  std::optional<AsyncCommand> command_;
};

using ActiveMapPoint = MapPointState<&MapPoint::MarkAsActive, &MapPoint::LoadLevel>;
using CompletedMapPoint = MapPointState<&MapPoint::MarkAsCompleted, &MapPoint::LoadLevel>;
using UncompletedMapPoint = MapPointState<&MapPoint::MarkAsInactive, &MapPoint::Shake>;

}  // namespace Corvel::Multiplication
