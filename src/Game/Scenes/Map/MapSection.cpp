#include "Game/Scenes/Map/MapSection.h"

#include "Engine/Motion/Tween.h"

namespace Corvel::Multiplication {

Task<> MapSection::MovePointerToActiveMapPoint(Ref<MapPoint> previousActive, Ref<MapPoint> currentActive) {
  constexpr float Seconds = 0.5F;
  const float goal = currentActive->RoadPosition();
  if (previousActive == currentActive) co_return road->Place(pointer, goal);

  walking->SetActive(true);
  co_await Tween::AlongSpline(pointer, road, previousActive->RoadPosition(), goal, Seconds);
  walking->SetActive(false);
  pointerArrived.Emit();
}

}  // namespace Corvel::Multiplication
