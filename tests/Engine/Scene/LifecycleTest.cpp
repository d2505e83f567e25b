#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Tracer final : Component {
  explicit Tracer(std::vector<std::string>& trace) : trace(trace) {}

  void Note(const char* hook) { trace.push_back(Owner().name + " " + hook); }
  void Awake() override { Note("wakes"); }
  void OnEnable() override { Note("enables"); }
  void Start() override { Note("starts"); }
  void OnDisable() override { Note("disables"); }

  std::vector<std::string>& trace;
};

struct Faulty final : Component {
  void Update() override { throw std::runtime_error("broken component"); }
};

struct LifecycleTest : EngineTest {
  std::vector<std::string> trace;
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, ATreeWakesWholeBeforeAnyOfItStarts) {
  const auto tree = Build([&](SceneObject& root) {
    root.AddChild("a")->Add<Tracer>(trace);
    root.AddChild("hidden")->Add<Tracer>(trace)->Owner().SetActive(false);
    root.AddChild("b")->Add<Tracer>(trace);
  });
  EXPECT_THAT(TakeTrace(),
              ElementsAre("a wakes", "a enables", "b wakes", "b enables", "a starts", "b starts"));

  tree->Destroy();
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
  EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);

  load->allowActivation = true;
  Step();
  EXPECT_EQ(scenes.ActiveScene().name, "next");
  EXPECT_FALSE(tree);
  EXPECT_TRUE(kept->IsActive());
}

TEST_F(LifecycleTest, AFailingComponentDoesNotStopTheFrame) {
  const auto doomed = Build([](SceneObject& root) {
    root.Add<Faulty>();
    root.Destroy();
  });
  EXPECT_FALSE(doomed);
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(LifecycleTest, WorldPositionsGoThroughAnchorsAndTransforms) {
  const auto parent = Build([](SceneObject& root) {
    root.size = {200, 100};
    root.rotation = 90;
    root.scale = {2, 2};
  });
  const auto child = parent->AddChild("corner");
  child->anchors = {{1, 1}};
  EXPECT_LT(glm::distance(child->WorldPosition(), Vec2(-100, 200)), 0.01F);
  child->SetWorldPosition({30, 40});
  EXPECT_LT(glm::distance(child->WorldPosition(), Vec2(30, 40)), 0.01F);
}

}  // namespace
}  // namespace Engine
