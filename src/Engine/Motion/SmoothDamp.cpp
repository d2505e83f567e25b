/*
 * Advances a critically damped spring by its exact solution instead of by small increments, so a
 * long frame does not make it unstable. The speed limit is applied by shortening the stretch, not
 * by cutting the velocity.
 */
#include "Engine/Motion/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (deltaTime <= 0) return current;
  // Keeps the stiffness below finite.
  smoothTime = std::max(smoothTime, 1e-4F);

  // A spring that is never stretched further than this settles at the top speed.
  const float reach = maxSpeed * smoothTime;
  // With a distance of 10, a smooth time of 1 and a top speed of 4, the stretch is cut to 4, and
  // this step is drawn to a point 4 away instead of to the goal.
  Vec2 stretch = current - goal;
  if (glm::length(stretch) > reach) stretch = glm::normalize(stretch) * reach;

  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec2 drift = (velocity + stiffness * stretch) * deltaTime;
  const Vec2 next = current - stretch + (stretch + drift) * decay;
  // Negative once the goal lies between the old place and the new one. The step then ends on the
  // goal, at rest.
  const bool passesGoal = glm::dot(goal - current, goal - next) < 0;
  velocity = passesGoal ? Vec2() : (velocity - stiffness * drift) * decay;
  return passesGoal ? goal : next;
}

}  // namespace Engine
