#pragma once

#include <string>
#include <vector>

#include "Engine/Locale/LocalizedString.h"
#include "Engine/Motion/Spline.h"
#include "Game/Scenes/Map/MapPoint.h"

namespace Corvel::Multiplication {

/// One page of the map: a road with a point for each level, and the pointer that marks the active one.
class MapSection final : public Component {
 public:
  int sectionId = 1;
  LocalizedString title;
  /// The tables that are learnt here, such as "×2".
  std::string tables;
  /// Lets the scene come into view before the pointer sets off.
  float secondsBeforeWalk = 0;

  // These are not needed until the section is first shown.
  Ref<Spline> road;
  /// In the order of their levels.
  std::vector<Ref<MapPoint>> mapPoints;
  Ref<SceneObject> pointer;
  /// Active while the pointer moves.
  Ref<SceneObject> walking;
  /// Activated in a section that is completed.
  Ref<SceneObject> celebration;

  /// At the end of a walk.
  Event<> pointerArrived;

  Task<> MovePointerToActiveMapPoint(Ref<MapPoint> previousActive, Ref<MapPoint> currentActive);
};

}  // namespace Corvel::Multiplication
