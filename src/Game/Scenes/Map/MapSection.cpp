/*
 * Walks the pointer along the road from the previously active point to the current one.
 */
#include "Game/Scenes/Map/MapSection.h"

#include "Engine/Async/Waits.h"
#include "Engine/Motion/Tween.h"

namespace Corvel::Multiplication {

Task<> MapSection::MovePointerToActiveMapPoint(Ref<MapPoint> previousActive, Ref<MapPoint> currentActive) {
  constexpr float Seconds = 0.5F;
  const float start = previousActive->RoadPosition();
  road->Place(pointer, start);
  // The pointer is already placed, so an unchanged level ends here without a delay or
  // `pointerArrived`.
  if (previousActive == currentActive) co_return;

  co_await Delay(secondsBeforeWalk);
  walking->SetActive(true);
  co_await Tween::AlongSpline(pointer, road, start, currentActive->RoadPosition(), Seconds);
  walking->SetActive(false);
  pointerArrived.Emit();
}

}  // namespace Corvel::Multiplication
