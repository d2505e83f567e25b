/*
 * Tests the life of scene objects: waking, starting, failing, surviving a scene change and being
 * destroyed. Small components write their hooks to a trace, throw on purpose or use their members
 * while being cleaned up. The tests compare the trace and the reported errors, whose order is part
 * of what is required.
 */
#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tracer final : Component {
  // The trace is held by reference and has to outlive the component.
  explicit Tracer(std::vector<std::string>& trace) : trace(trace) {}

  void Note(const char* hook) { trace.push_back(Owner().name + " " + hook); }
  void Awake() override { Note("wakes"); }
  void OnEnable() override { Note("enables"); }
  void Start() override { Note("starts"); }
  void OnDisable() override { Note("disables"); }

  std::vector<std::string>& trace;
};

struct Faulty final : Visual {
  void Update() override { throw std::runtime_error("broken component"); }
  void Arrange() override { throw std::runtime_error("broken layout"); }

  // The long delay keeps the coroutine suspended, so the guard throws when the owner's destruction
  // frees it.
  Task<> CleanUpBadly() {
    const ScopeGuard cleanUp([] { throw std::runtime_error("broken clean-up"); });
    co_await Delay(100);
  }
};

/// Its clean-up uses a member, so it must run before the component is taken apart.
struct Sleeper final : Component {
  std::vector<int> dreams{1};

  Task<> Sleep() {
    const ScopeGuard wake([this] { dreams.push_back(dreams.front()); });
    co_await Delay(100);
  }
};

struct LifecycleTest : EngineTest {
  std::vector<std::string> trace;
  // Taking the trace empties it, so each check sees only what is new.
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, ATreeWakesWholeBeforeAnyOfItStarts) {
  const auto tree = Build([&](SceneObject& root) {
    root.AddChild("a")->Add<Tracer>(trace);
    // Switched off before the tree wakes, this object runs none of its hooks, not even the one for
    // disabling at the end.
    root.AddChild("hidden")->Add<Tracer>(trace)->Owner().SetActive(false);
    root.AddChild("b")->Add<Tracer>(trace);
  });
  EXPECT_THAT(TakeTrace(),
              ElementsAre("a wakes", "a enables", "b wakes", "b enables", "a starts", "b starts"));

  tree->Destroy();
  // Destruction waits for the frame, so the reference is still good until the next step.
  EXPECT_TRUE(tree);
  Step();
  EXPECT_FALSE(tree);
  EXPECT_THAT(TakeTrace(), ElementsAre("a disables", "b disables"));
}

TEST_F(LifecycleTest, AHeldBackSceneWaitsAndKeptObjectsSurviveIt) {
  SceneManager& scenes = SceneManager::Instance();
  const auto tree = Build([](SceneObject& root) { root.AddChild("kept")->KeepAcrossScenes(); });
  const auto kept = tree->Find("kept");
  scenes.Register({"next"}, [](SceneObject&) {});
  const auto load = scenes.Load({"next"});
  load->allowActivation = false;
  Wait(1);
  EXPECT_TRUE(tree);
  // The load is ready but held back, so its progress stays here and the old scene lives on.
  EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);

  load->allowActivation = true;
  Step();
  EXPECT_EQ(scenes.ActiveScene().name, "next");
  EXPECT_FALSE(tree);
  // The kept child outlives its parent, which went with the old scene.
  EXPECT_TRUE(kept->IsActive());
}

TEST_F(LifecycleTest, AFailingComponentDoesNotStopTheFrame) {
  const auto doomed = Build([](SceneObject& root) {
    root.Spawn(root.Add<Faulty>()->CleanUpBadly());
    // The object is doomed while still being built, yet it gets one update before it goes. That is
    // why both errors are expected, the component's first.
    root.Destroy();
  });
  EXPECT_FALSE(doomed);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken component"), HasSubstr("broken clean-up")));

  SceneManager::Instance().ActiveRoot().Add<Faulty>();
  DrawList list;
  // No step comes between adding the component and painting, so only the layout fails here.
  Paint(list);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken layout")));
}

TEST_F(LifecycleTest, WhatIsMadeInADyingSceneNeverWakesAndDiesWithIt) {
  const Template<Sleeper> latecomer{"latecomer", [&](SceneObject& root) {
                                      root.Add<Tracer>(trace);
                                      return root.Add<Sleeper>();
                                    }};
  std::optional<Task<>> sleep;
  const Subscription dying = SceneManager::Instance().ActiveRoot().DestroyToken().Register(
      [&] { sleep = latecomer.Instantiate()->Sleep(); });
  ReplaceScene();
  // The sleeping task is canceled with its object, and the empty trace shows that the object never
  // woke.
  EXPECT_TRUE(sleep.value().IsCanceled());
  EXPECT_TRUE(trace.empty());
}

TEST_F(LifecycleTest, WorldPositionsGoThroughAnchorsAndTransforms) {
  const auto parent = Build([](SceneObject& root) {
    root.size = {200, 100};
    root.rotation = 90;
    root.scale = {2, 2};
  });
  const auto child = parent->AddChild("corner");
  child->anchors = {{1, 1}};
  // The corner is (100, 50) from the parent's centre. Scaled by 2 it is (200, 100), and a quarter
  // turn anticlockwise takes it to (-100, 200).
  EXPECT_LT(glm::distance(child->WorldPosition(), Vec2(-100, 200)), 0.01F);
  // Setting a world position has to undo the same anchor, scale and turn, so reading it back gives
  // the same point.
  child->SetWorldPosition({30, 40});
  EXPECT_LT(glm::distance(child->WorldPosition(), Vec2(30, 40)), 0.01F);
}

}  // namespace
}  // namespace Engine
