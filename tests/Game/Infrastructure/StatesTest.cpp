/*
 * Tests how states are switched, how objects follow the application state, and how a pause acts on
 * time and sound. Local states sit on children of a state machine, which shows one of them at a
 * time, while an application state is an asset held in a shared variable that components listen
 * to. Tests change a state directly or through that variable, let frames pass where animation is
 * involved, and then look at which objects are active. Witnesses on the two local states write
 * what they hear into one common trace.
 */
#include "Engine/Async/FrameLoop.h"
#include "Engine/Audio/AudioMixer.h"
#include "Game/Infrastructure/States/ApplicationStateMachine.h"
#include "Game/Infrastructure/States/ApplicationStateObject.h"
#include "Game/Infrastructure/States/ApplicationStateSetters.h"
#include "Game/Infrastructure/States/GameRunningStateManager.h"
#include "Game/Infrastructure/States/SetState.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Records the order of callbacks under the name of its object. It holds the trace by reference, so
// the trace has to outlive it.
struct Witness final : BaseComponent, IStateEnterHandler, IStateExitHandler {
  explicit Witness(Trace& trace) : trace(trace) {}

  void OnActivate() override { trace.push_back("activate " + Owner().name); }
  void OnDeactivate() override { trace.push_back("deactivate " + Owner().name); }
  void OnEnterState() override { trace.push_back("enter " + Owner().name); }
  void OnExitState() override { trace.push_back("exit " + Owner().name); }

  Trace& trace;
};

struct StatesTest : EngineTest {
  // Drops the scene while the trace still exists. Members are destroyed before the base class, so
  // leaving this to the base would let a witness write its last entries into a dead vector.
  ~StatesTest() override { ReplaceScene(); }

  // Builds a machine with two states, A and B, as direct children. It has already entered A on
  // return, as the tests that refuse A straight afterwards rely on.
  Ref<StateMachine> BuildMachine() {
    const auto object = Build([this](SceneObject& root) {
      a = root.AddChild("A")->Add<LocalApplicationState>();
      b = root.AddChild("B")->Add<LocalApplicationState>();
      a->Owner().Add<Witness>(trace);
      b->Owner().Add<Witness>(trace);
      root.Add<StateMachine>()->initialState = a;
    });
    return object->Get<StateMachine>();
  }

  // Builds an object that is wanted only in the paused state, with one timeline for showing and
  // one for hiding, each lasting 0.2 seconds.
  Ref<ApplicationStateObject> BuildPauseMenu() {
    const auto object = Build([this](SceneObject& root) {
      const auto menu = root.Add<ApplicationStateObject>();
      menu->applicationState = mode;
      menu->enabledForStates = {paused};
      menu->showTimelines = {root.Add<TimelinePlayer>()};
      menu->hideTimelines = {root.Add<TimelinePlayer>()};
      for (const auto& timeline : root.GetAll<TimelinePlayer>()) timeline->duration = 0.2F;
    });
    return object->Get<ApplicationStateObject>();
  }

  Trace trace;
  Ref<LocalApplicationState> a;
  Ref<LocalApplicationState> b;
  Ref<ApplicationState> playing = Asset::Create<ApplicationState>("Playing");
  Ref<ApplicationState> paused = Asset::Create<ApplicationState>("Paused");
  // Has to stay below the playing state, since members are initialised in the order of declaration
  // and this one starts from it.
  Ref<ApplicationStateVariable> mode = Asset::Create<ApplicationStateVariable>("Mode", playing);
};

TEST_F(StatesTest, HandlersRunWhileTheirStateIsActive) {
  BuildMachine();
  b->Set();
  Step();
  // Taking the trace out also empties it, so the next check sees only the way back.
  EXPECT_THAT(std::exchange(trace, {}),
              ElementsAre("enter A", "activate A", "exit A", "deactivate A", "enter B", "activate B"));
  a->Set();
  // On the first visit a state hears enter before activate, on a return it is the other way round.
  // Handlers cannot rely on either order.
  EXPECT_THAT(trace, ElementsAre("exit B", "deactivate B", "activate A", "enter A"));
}

TEST_F(StatesTest, TheCurrentStateAndStrangersAreRefused) {
  const auto machine = BuildMachine();
  // A state below B is no direct child of the machine, so the machine does not accept it.
  const auto grandchild = b->Owner().AddChild("Grandchild")->Add<State>();
  trace.clear();
  EXPECT_FALSE(a->Set());
  EXPECT_FALSE(machine->ChangeState(grandchild));
  EXPECT_FALSE(grandchild->Set());
  // Both attempts with the grandchild are refused, but together they leave a single error.
  EXPECT_THAT(TakeErrors(), ElementsAre("States must be the child of a StateMachine to operate."));
  EXPECT_TRUE(trace.empty());

  machine->Exit();
  EXPECT_FALSE(a->Owner().IsActive() || b->Owner().IsActive());
}

TEST_F(StatesTest, AMachineSwitchedBeforeItStartsDoesNotAlsoShowItsInitialState) {
  // Added without the helper, so that the switch to B comes before the machine has started. The
  // start must then respect B and not fall back on the initial state.
  SceneManager::Instance().ActiveRoot().AddChild("Machine", [this](SceneObject& root) {
    root.Add<StateMachine>()->initialState = a = root.AddChild("A")->Add<LocalApplicationState>();
    b = root.AddChild("B")->Add<LocalApplicationState>();
  });
  b->Set();
  Step();
  EXPECT_FALSE(a->Owner().IsActive());
  EXPECT_TRUE(b->Owner().IsActive());
}

TEST_F(StatesTest, AStateCanHandOnWhileItIsEntered) {
  const auto machine = BuildMachine();
  // The entry without a machine must not stop the one after it, which sends the machine back to A
  // while B is still being entered.
  b->Owner().Add<SetState>()->stateDescriptors = {{nullptr, b}, {machine, a}};
  b->Set();
  EXPECT_TRUE(machine->CurrentState() == a && a->Owner().IsActive());
  EXPECT_FALSE(b->Owner().IsActive());
}

TEST_F(StatesTest, AMachineFollowsTheApplicationStateOnlyWhileActive) {
  const auto machine = BuildMachine();
  a->state = playing;
  b->state = paused;
  machine->Owner().Add<ApplicationStateMachine>()->applicationState = mode;
  Step();
  machine->Owner().SetActive(false);
  // An inactive machine ignores the change and stays at A. It has to catch up when it is
  // activated, because the null state set afterwards matches neither child and leaves it where it
  // is.
  mode->SetState(paused);
  EXPECT_TRUE(machine->CurrentState() == a);
  machine->Owner().SetActive(true);
  mode->SetState(nullptr);
  EXPECT_TRUE(machine->CurrentState() == b);
}

TEST_F(StatesTest, AnObjectStartsWithoutAnimationAndLaterHidesAfterIt) {
  const auto menu = BuildPauseMenu();
  // The first evaluation must hide the object at once; playing the hide timeline would keep it
  // active for a while.
  EXPECT_FALSE(menu->Owner().IsActive());
  mode->SetState(paused);
  Wait(0.1F);
  EXPECT_TRUE(menu->showTimelines[0]->IsPlaying());
  mode->SetState(playing);
  Wait(0.1F);
  // The hide timeline is 0.1 seconds into its 0.2, so the object is still there, but the show
  // timeline has been cut short.
  EXPECT_TRUE(menu->Owner().IsActive());
  EXPECT_FALSE(menu->showTimelines[0]->IsPlaying());
  Wait(0.2F);
  EXPECT_FALSE(menu->Owner().IsActive());
}

TEST_F(StatesTest, AnObjectThatIsWantedAgainWhileItHidesStays) {
  // Set before the menu is built, so it starts out shown.
  mode->SetState(paused);
  const auto menu = BuildPauseMenu();
  mode->SetState(playing);
  Wait(0.1F);
  mode->SetState(paused);
  // Far longer than the 0.2 seconds of hiding, so a hide that was not called off would have
  // switched the object off by now.
  Wait(1);
  EXPECT_TRUE(menu->Owner().IsActive());
}

TEST_F(StatesTest, APauseMenuCanMoveWhileGameTimeStandsStill) {
  const auto menu = BuildPauseMenu();
  // Game time is stopped below, so a timeline that followed it would stay at zero.
  menu->showTimelines[0]->ignoresTimeScale = true;
  Frames().timeScale = 0;
  mode->SetState(paused);
  Wait(0.1F);
  EXPECT_GT(menu->showTimelines[0]->time, 0);
}

TEST_F(StatesTest, ThePauseStopsTimeAndSoundUntilASceneIsLoaded) {
  Build([this](SceneObject& root) {
    const auto manager = root.Add<GameRunningStateManager>();
    manager->applicationState = mode;
    manager->pauseGameState = paused;
  });
  // The manager's own scene is replaced before the pause, and the pause must still work, so the
  // manager has to outlast its scene.
  ReplaceScene();
  mode->SetState(paused);
  EXPECT_TRUE(Frames().timeScale == 0 && AudioMixer::Instance().paused);
  // Nothing here changes the mode back, so the load alone has to start time and sound again.
  ReplaceScene();
  EXPECT_TRUE(Frames().timeScale == 1 && !AudioMixer::Instance().paused);
}

TEST_F(StatesTest, ATimelineSetsTheStateWhenItStopsButNotWhenItsSceneIsLeft) {
  const auto timeline = Build([this](SceneObject& root) {
                          const auto setter = root.Add<SetStateWhenTimelineStopped>();
                          setter->timeline = root.Add<TimelinePlayer>();
                          setter->applicationState = mode;
                          setter->completeState = paused;
                        })->Get<TimelinePlayer>();
  timeline->duration = 0.1F;
  timeline->Play();
  Wait(0.2F);
  EXPECT_TRUE(mode->Value() == paused);

  mode->SetState(playing);
  // The scene goes while the timeline is still playing. That must not count as the stop that sets
  // the complete state.
  timeline->Play();
  ReplaceScene();
  EXPECT_TRUE(mode->Value() == playing);
}

}  // namespace
}  // namespace Corvel::Infrastructure
