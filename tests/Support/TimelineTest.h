#pragma once

#include "Engine/Async/FrameLoop.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Support/EngineTest.h"

/// An empty timeline, and another object for its tracks to act on.
class TimelineTest : public EngineTest {
 protected:
  void Show(float time) const {
    player->time = time;
    player->Evaluate();
  }

  Engine::Ref<Engine::SceneObject> target = Build([](auto&) {});
  Engine::Ref<Engine::TimelinePlayer> player = Build([](Engine::SceneObject& object) {
                                                 object.Add<Engine::TimelinePlayer>();
                                               })->Get<Engine::TimelinePlayer>();
};
