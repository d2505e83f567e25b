#include "Game/Infrastructure/Bindings/PositionBindings.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Reactive/Operators.h"

namespace Corvel::Infrastructure {

void SynchronizePositionFromVariable::Start() {
  if (source) untilDestroyed += source->Subscribe([this](Vec2 point) { target->SetWorldPosition(point); });
}

void SynchronizePositionToVariable::Start() {
  const auto points = EveryValueChanged([this] { return target ? PointInWorld() : std::nullopt; });
  untilDestroyed += points.Subscribe([this](const std::optional<Vec2>& point) {
    if (point) variable->SetValue(*point);
  });
}

// Worked out anew each time, because an element moves over the world when the window is resized.
std::optional<Vec2> SynchronizeUIPositionToVariable::PointInWorld() const {
  const auto camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->Owner().WorldPosition() + target->WorldPosition() / camera->zoom;
}

}  // namespace Corvel::Infrastructure
