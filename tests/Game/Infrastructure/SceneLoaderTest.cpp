/*
 * Exercises the plain and the guarded scene loader against the shared scene manager, with empty
 * scenes, and checks both the tasks they return and the order in which scenes are loaded. The
 * guarded loader passes its work to the same plain loader, so a load started through one can get
 * in the way of the other. Each scene that gets loaded, the loading scene included, is appended to
 * a log, and most tests start a load, let frames pass and then compare the result or the log.
 */
#include "Game/Infrastructure/Scenes/ProtectedSceneLoaderAsset.h"
#include "Game/Infrastructure/Scenes/SceneLoaderAsset.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using testing::ElementsAre;

struct ScriptedGuard final : ProtectedSceneGuard {
  // The task stays open until a test completes the verdict, which leaves room to act while the
  // user is still being asked.
  Task<bool> ChallengeUser(std::string /*context*/) override { return verdict.GetTask(); }

  TaskCompletionSource<bool> verdict;
};

struct SceneLoaderTest : EngineTest {
  SceneLoaderTest() {
    for (const char* name : {"Loading", "A", "B"}) scenes.Register({name}, [](SceneObject&) {});
    loader->sceneLoadingScene = {"Loading"};
    loader->progress = Asset::Create<GlobalFloatVariable>("Progress");
    guarded->loader = loader;
    guarded->protectedSceneGuardTemplate = {"Guard",
                                            [](SceneObject& root) { return root.Add<ScriptedGuard>(); }};
  }

  template <class T>
  T Finish(const Task<T>& task) {
    // The result is read without asking whether the task is done, so a load has to fit into this
    // half second.
    Wait(0.5F);
    return task.Result();
  }

  // Looks in the active scene anew each time, because a guard is gone once its question has been
  // refused.
  Ref<ScriptedGuard> Guard() const { return scenes.ActiveRoot().GetBelow<ScriptedGuard>(); }

  SceneManager& scenes = SceneManager::Instance();
  Ref<SceneLoaderAsset> loader = Asset::Create<SceneLoaderAsset>("Loader");
  Ref<ProtectedSceneLoaderAsset> guarded = Asset::Create<ProtectedSceneLoaderAsset>("Guarded");
  std::vector<std::string> visited;
  // Declared after the log it writes to, so it is destroyed first.
  Subscription watching =
      scenes.sceneLoaded.Subscribe([this](const SceneReference& scene) { visited.push_back(scene.name); });
};

TEST_F(SceneLoaderTest, ProgressRisesToOneAndTheLoadOutlivesItsCaller) {
  std::vector<float> published;
  watching += loader->progress->Subscribe([&](float value) { published.push_back(value); });
  // The caller lives in the scene that the load replaces, so the load must not depend on it.
  scenes.ActiveRoot().Spawn(loader->LoadScene({"A"}));
  Wait(0.2F);
  EXPECT_THAT(visited, ElementsAre("Loading", "A"));
  EXPECT_TRUE(std::ranges::is_sorted(published));
  EXPECT_GT(published.size(), 4U);
  EXPECT_EQ(published.back(), 1);
}

TEST_F(SceneLoaderTest, ASecondTapDoesNotSpoilTheWayBack) {
  Finish(loader->NavigateBack());
  Finish(loader->LoadScene({"A"}));
  const Task<bool> first = loader->LoadScene({"B"});
  Step(2);
  // Read with no frame in between: a request made during a load is refused at once.
  EXPECT_FALSE(loader->LoadScene({"B"}).Result());
  EXPECT_TRUE(Finish(first));
  Finish(loader->NavigateBack());
  // Going back is itself a move that can be undone: from B to A, then from A to B again.
  Finish(loader->NavigateBack());
  std::erase(visited, "Loading");
  EXPECT_THAT(visited, ElementsAre("A", "B", "A", "B"));
}

TEST_F(SceneLoaderTest, AnUnknownSceneFailsWithoutLeavingTheCurrentOne) {
  EXPECT_THROW(Finish(loader->LoadScene({"Nowhere"})), std::invalid_argument);
  EXPECT_THAT(visited, ElementsAre());
  // The failure must not leave the loader busy.
  EXPECT_TRUE(Finish(loader->LoadScene({"A"})));
}

TEST_F(SceneLoaderTest, TheProtectedLoaderAnswersTrueOnlyWhenItLoaded) {
  const Task<bool> refused = guarded->LoadScene({"B"});
  EXPECT_FALSE(guarded->LoadScene({"B"}).Result());
  Guard()->verdict.TrySetResult(false);
  EXPECT_FALSE(Finish(refused));
  EXPECT_FALSE(Guard());

  const Task<bool> overtaken = guarded->LoadScene({"B"});
  // The plain loader starts while the question is open, so even a yes comes too late for the
  // guarded one.
  const Task<bool> other = loader->LoadScene({"A"});
  Guard()->verdict.TrySetResult(true);
  EXPECT_FALSE(Finish(overtaken));

  const Task<bool> passed = guarded->LoadScene({"B"});
  Guard()->verdict.TrySetResult(true);
  EXPECT_TRUE(Finish(passed));
  EXPECT_EQ(scenes.ActiveScene().name, "B");
}

}  // namespace
}  // namespace Corvel::Infrastructure
