/*
 * Tests the particle system through what it draws: a particle gives one draw command, so counting
 * commands counts the living. The fixture gives it a picture, and each test sets its own emission,
 * then steps time and looks at the commands or the reports.
 */
#include "Engine/Motion/ParticleSystem.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystemTest() { particles->pictures = {"particles/spark"}; }

  std::vector<DrawCommand> Drawn() const {
    DrawList list;
    particles->Draw({.transform = object->WorldTransform()}, list);
    return list.commands;
  }

  Ref<SceneObject> object = Build([](auto&) {});
  Ref<ParticleSystem> particles = object->Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsCycleAfterCycleAndFinishesTheLastOne) {
  particles->burst = 100;
  particles->rate = 10;
  particles->looping = true;
  particles->lifetime = {5};
  Wait(1.5F);
  particles->looping = false;
  Wait(2);
  // Two bursts of 100 and two seconds at 10 a second make 220. The cycle under way at 1.5 seconds
  // is completed, and no third one starts.
  EXPECT_NEAR(Drawn().size(), 220, 1);
  // The last particles, born at about two seconds, live five more and are gone by 7.5.
  Wait(4);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticleSystemTest, OnlyWorldSpaceParticlesStayBehind) {
  particles->burst = 1;
  particles->direction = {90};
  for (const bool worldSpace : {false, true}) {
    particles->worldSpace = worldSpace;
    // Switching the object off and on starts a fresh burst for each round. It comes with the next
    // step, when the object is already at 10.
    object->SetActive(false);
    object->SetActive(true);
    object->position = {10, 0};
    Step(31);
    object->position = {70, 0};
    ASSERT_EQ(Drawn().size(), 1U);
    // Both kinds rise to 50 by their own speed, but only the local one is carried along to 70.
    EXPECT_THAT(Drawn()[0].transform.origin, IsNear(worldSpace ? 10 : 70, 50));
  }
}

TEST_F(ParticleSystemTest, ParticlesFallingIntoTheTriggerAreReportedOnce) {
  particles->burst = 3;
  particles->speed = {0};
  particles->gravity = 400;
  particles->trigger = Rect::Around({0, -100}, {100, 100});
  std::vector<int> reports;
  const Subscription watching =
      particles->triggerEntered.Subscribe([&](int count) { reports.push_back(count); });
  Wait(1);
  // The three fall side by side and enter in the same frame, which gives one report of 3. The
  // frames they spend inside add none.
  EXPECT_THAT(reports, testing::ElementsAre(3));
}

}  // namespace
