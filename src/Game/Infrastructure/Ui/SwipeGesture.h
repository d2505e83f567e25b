#pragma once

#include <optional>

#include "Engine/Reactive/Event.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Turns quick drags over its object's rectangle into directions. Each axis is judged by itself, so a
/// diagonal swipe gives a horizontal direction and then a vertical one.
class SwipeGesture final : public Component {
 public:
  /// Of real time, which also passes in a pause.
  float ThresholdSenconds = 1;
  /// In units of the view, so that it feels the same on every screen.
  float ThresholdDistance = 100;

  Observable<> OnSwipeLeft() const { return left_.Observe(); }
  Observable<> OnSwipeRight() const { return right_.Observe(); }
  Observable<> OnSwipeDown() const { return down_.Observe(); }
  Observable<> OnSwipeUp() const { return up_.Observe(); }

 private:
  struct Begin {
    Vec2 position;
    double time;
  };

  void OnEnable() override;
  void OnDisable() override { listening_.Clear(); }
  void Judge(Vec2 endPosition) const;

  Event<> left_;
  Event<> right_;
  Event<> down_;
  Event<> up_;
  std::optional<Begin> begin_;
  Subscription listening_;
};

}  // namespace Corvel::Infrastructure
