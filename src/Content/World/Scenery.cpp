#include "Content/World/Scenery.h"

#include <array>

#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Motion/VirtualCamera.h"
#include "Game/Scenes/SkyParallaxEffects.h"

namespace Content {
namespace {

/// Farther than the widest window, of 32:9, reaches from its middle.
constexpr float Reach = 1300;
/// The bottom of the sky and the ground, and the top of the sky.
constexpr float Foot = -480;
constexpr float Top = 480;

Ref<SceneObject> Depth(SceneObject& parent, float followSpeed) {
  auto layer = parent.AddChild("Depth");
  layer->Add<SkyParallaxEffects>()->followSpeedCoefficient = followSpeed;
  return layer;
}

void Strip(SceneObject& layer, Picture picture, Vec2 bottom) {
  At(Prop(layer, picture), bottom)->tiled = true;
}

void Clouds(SceneObject& parent, const Place& place, float length) {
  constexpr float FollowSpeed = 0.9F;
  constexpr std::array Heights{170.F, 250.F, 205.F, 275.F};
  auto layer = Depth(parent, FollowSpeed);
  for (std::size_t i = 0; i * 430.0 < 2 * Reach + length * (1 - FollowSpeed); ++i) {
    const auto step = static_cast<float>(i);
    auto cloud = At(Art(layer, place.PictureOf("drift")), {step * 430 - 900, Heights.at(i % Heights.size())});
    Bob(Scaled(cloud, i % 2 == 0 ? 1 : 0.7F), {60, 0}, 22 + 3 * step);
  }
}

void Plants(SceneObject& parent, const Place& place, SceneryPlan plan) {
  constexpr std::array Kinds{1, 4, 2, 3, 4, 1, 3, 2, 4};
  constexpr std::array Gaps{330.F, 260.F, 420.F, 300.F, 380.F};
  // The plants stand where they have always stood, and the row goes on to the left, in the same rhythm
  // backwards, for the widest windows.
  constexpr float FirstOfOld = -960;
  auto step = static_cast<std::size_t>(plan.variation) + Kinds.size() * Gaps.size();
  float x = FirstOfOld;
  while (x - Gaps.at((step - 1) % Gaps.size()) > -Reach) x -= Gaps.at(--step % Gaps.size());
  for (; x < plan.length + Reach; x += Gaps.at(step++ % Gaps.size())) {
    const Picture picture = place.PictureOf("prop-" + std::to_string(Kinds.at(step % Kinds.size())));
    At(Prop(parent, picture), {x, TrailHeight + 70});
  }
}

void Breeze(SceneObject& host) {
  auto breeze = Speaker(host, Bus::Environment);
  breeze->clip = "breeze";
  breeze->loop = breeze->playOnEnable = true;
}

}  // namespace

void Scenery(SceneObject& parent, const Place& place, SceneryPlan plan) {
  auto scenery = parent.AddChild("Scenery");
  const float shift = static_cast<float>(plan.variation) * 370;
  CarryOn(scenery, {{-Reach, Foot}, {plan.length + Reach, Top}}, place.beyondScenery);
  Strip(Depth(scenery, 1), place.PictureOf("sky"), {0, Foot});
  Clouds(scenery, place, plan.length);
  // In front of the clouds, which would hide its face.
  At(Art(Depth(scenery, 1), place.PictureOf("sun")), plan.sun);
  Strip(Depth(scenery, 0.8F), place.PictureOf("far"), {shift, -200});
  Strip(Depth(scenery, 0.5F), place.PictureOf("middle"), {-shift, -240});
  Strip(scenery, place.PictureOf(plan.variation % 2 == 0 ? "ground-1" : "ground-2"), {0, Foot});
  Plants(scenery, place, plan);
  Breeze(scenery);
}

Ref<SceneObject> SceneryCamera(SceneObject& world) {
  auto camera = world.AddChild("Camera");
  camera->Add<Camera>()->zoom = SceneryZoom;
  camera->Add<VirtualCamera>();
  return camera;
}

}  // namespace Content
