/*
 * Follows components through activation, scene changes and restarts to pin down when their
 * callbacks run and how long they live. One component writes its periods of activity into a
 * string, a singleton is compared before and after a scene change, and a kept object counts
 * visits.
 */
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Components/KeepAlive.h"
#include "Game/Infrastructure/Components/Singleton.h"
#include "Game/Infrastructure/Variables/IntegerVariableComponents.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using ComponentsTest = EngineTest;

struct Periods final : BaseComponent {
  // Keeps a reference, so the string must outlive the component.
  explicit Periods(std::string& trace) : trace(trace) {}

  void OnActivate() override { trace += '('; }
  void OnDeactivate() override { trace += ')'; }

  std::string& trace;
};

TEST_F(ComponentsTest, PeriodsBeginAtTheStartAndAlternateUntilDestruction) {
  std::string trace;
  const auto object = Build([](SceneObject&) {});
  object->Add<Periods>(trace);
  const auto blink = [&] {
    object->SetActive(false);
    object->SetActive(true);
  };
  blink();
  // Before the first step the component has not started, so toggling its object leaves no trace.
  EXPECT_EQ(trace, "");
  Step();
  blink();
  // The step opens the first period, and the blink closes it and opens the second. Destruction
  // with the scene adds the last bracket, so the pairs balance.
  EXPECT_EQ(trace, "()(");
  ReplaceScene();
  EXPECT_EQ(trace, "()()");
}

struct Only final : Singleton<Only> {};

TEST_F(ComponentsTest, ASingletonOutlivesScenesButNotTheRun) {
  const Ref first = Only::Instance();
  ReplaceScene();
  EXPECT_TRUE(first == Ref(Only::Instance()));
  Restart();
  // The reference turns empty with the end of the run, and the next call to Instance creates a new
  // object.
  EXPECT_FALSE(first);
  EXPECT_EQ(Only::Instance().Owner().name, "Only (singleton)");
}

TEST_F(ComponentsTest, AKeptObjectCountsOneVisitHoweverOftenItComesBack) {
  const auto visits = Asset::Create<GlobalIntegerVariable>("Visits", 4);
  const auto kept = Build([&](SceneObject& object) {
    object.Add<PersistentObjectComponent>();
    object.Add<VisitsCounter>()->visitsCounterVariable = visits;
  });
  ReplaceScene();
  kept->SetActive(false);
  kept->SetActive(true);
  Step();
  // From 4 to 5: neither the scene change nor the reactivation adds a visit of its own.
  EXPECT_EQ(visits->Value(), 5);
}

}  // namespace
}  // namespace Corvel::Infrastructure
