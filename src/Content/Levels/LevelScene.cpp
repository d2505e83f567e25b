/*
 * Registers a scene for each playable level and, when one is loaded, scripts the level as a row of
 * stages under one Actions object. SetUp gathers the plan, the trail and the shared controls into
 * a Level, which the stage builders only read. They add their stages in the order of play: the
 * opening, one action for each obstacle, the bookkeeping, the goal and the way back to the map.
 * The runner comes last, as it makes its buttons from the stages that it finds.
 */
#include "Content/Levels/LevelScene.h"

#include <fmt/core.h>

#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Content/Levels/Banners.h"
#include "Content/Levels/Effects.h"
#include "Content/Levels/Obstacle.h"
#include "Content/Levels/PauseMenu.h"
#include "Content/Levels/Photo.h"
#include "Content/Levels/Rewards.h"
#include "Content/Levels/Stages.h"
#include "Content/Levels/TouchPrompt.h"
#include "Content/Story/NewFacts.h"
#include "Content/Story/Tutorials.h"
#include "Content/TaskPanel/TaskPanelKit.h"
#include "Content/Vocabulary/CoinCounter.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Levels/ActionsRunner.h"
#include "Game/Levels/BookkeepingStages.h"
#include "Game/Player/GameState.h"
#include "Game/Problems/Curriculum.h"

namespace Content {
namespace {

/// What the parts of a level's script share.
struct Level {
  // The level as the current game mode has it, so the same id can bring other actions in another
  // mode.
  CurriculumLevel plan;
  /// The section's last level with problems, in which the monster lets itself be photographed.
  bool endsSection;
  LevelDescriptor next;
  // Empty if there is nothing to find. Both the stages at the goal and the monster's place there
  // depend on it.
  Ref<InventoryItemAsset> itemToFind;
  Trail trail;
  // Holds the pause button and the coins under one parent, which the photo stages are given as a
  // whole.
  Ref<SceneObject> controls;
  Ref<SceneObject> coinCounter;
};

Level SetUp(SceneObject& root, LevelDescriptor id) {
  const Curriculum& curriculum = Curriculum::For(GameState::Mode().Value());
  Level level{.plan = curriculum.Level(id), .itemToFind = ItemToFind(id)};
  // Ids count from 1 and the vector from 0, so section 2 is at index 1. An id outside the
  // curriculum throws here.
  const CurriculumSection& section = curriculum.sections.at(static_cast<std::size_t>(id.sectionId - 1));
  const bool isLast = std::cmp_equal(id.levelId, section.levels.size());
  // In a section of 5 levels, level 4 leads to level 5, and level 5 to level 1 of the next
  // section.
  level.next = isLast ? LevelDescriptor{id.sectionId + 1, 1} : LevelDescriptor{id.sectionId, id.levelId + 1};
  // The order of the test matters: after a section's last level, `next` lies in another section,
  // which need not exist, and so is not looked up. If level 5 of 5 is the finale, level 4 ends the
  // section.
  level.endsSection = isLast || curriculum.Level(level.next).isFinale;

  level.trail = LayTrail(root, PlaceNamed(section.place), level.plan.numberOfActions, id.levelId - 1);
  level.controls = root.AddChild("Controls");
  // Over the correction, which a child may want to pause too.
  PauseButton(Screen(level.controls, "Pause", Layer::Menu));
  level.coinCounter = Pin(CoinCounter(Screen(level.controls, "Coins")), Edge::TopLeft, {214, 62});
  return level;
}

/// Where the monster waits before a stop. At the goal it comes out of hiding, and makes room for a find.
Vec2 MonsterPlace(const Level& level, int stop) {
  // With the goal at stop 4, stops 1 to 3 give hiding places. At stop 4 the monster stands 30
  // beyond the point ahead, or 230 if an item is to be found there.
  if (stop < level.trail.goal) return HidingPlace(stop);
  return Trail::Ahead(stop) + Vec2(level.itemToFind ? 230 : 30, 0);
}

/// The koala comes in and spots the monster, which runs off to hide.
void ArrivalStage(SceneObject& sequence, const Level& level) {
  const Trail& trail = level.trail;
  const Vec2 spotted = Trail::Stop(0) + Vec2(520, 0);
  At(trail.monster, spotted);

  auto timeline = Scripted(sequence, "Arrival");
  const float arrival = WalkTo(timeline, trail, 0);
  LookAt(timeline, trail, trail.monster, 0, arrival + 0.6F);
  MonsterCheers(timeline, trail, 0, 1.2F);
  Sound(timeline, trail.emotionSounds, "monster", 0.4F);
  // The hops begin as the monster's cheer ends, at 1.2 s, and last until 2.3 s, when the banner
  // has gone too. They end where the first action expects the monster to hide.
  Hops(timeline, trail.monster, spotted, MonsterPlace(level, 1), 1.2F, 1.1F);
  PlaceBanner(timeline, trail.place, level.plan.id.levelId);
}

void Opening(SceneObject& actions, const Level& level) {
  // However many of the parts below apply, nesting makes them one stage among the actions.
  auto stages = NestedSequence(actions, "Opening");
  OfferTouchHelp(stages);
  ArrivalStage(stages, level);
  // The custom mode asks other problems than those that the level would teach.
  if (GameState::Mode().Value() == GameMode::Custom) return;
  if (level.plan.trick) TutorialStages(stages, *level.plan.trick);
  if (!level.plan.newFacts.empty()) NewFactsStages(stages, level.plan.newFacts);
}

// Plays one obstacle from the walk to the candy. The obstacle is put on the trail while the level
// is being built, so all of them stand there from the start; only what happens to them waits for
// its stage.
void Action(SceneObject& actions, const Level& level, const TaskPanelKit& panel, int stop) {
  const Trail& trail = level.trail;
  auto stages = NestedSequence(actions, fmt::format("Action {}", stop));
  // Neighbouring stops get different obstacles, and a stop changes from level to level. Level 1
  // passes 3 for stop 1 and 4 for stop 2, which BlockTrail turns into pictures 1 and 2.
  const Obstacle obstacle = BlockTrail(stages, trail, stop, level.plan.id.levelId + stop + 1);

  ApproachStage(stages, trail, obstacle);
  TouchPrompt(stages, trail, stop, obstacle.body, "hammer");
  auto tasks = StageObject(stages, "ResolveTasksStage");
  AddResolveTasks(tasks, panel);
  // Shares the stage that asks the problems, so that the koala reacts while they are being
  // answered.
  Ponder(tasks, trail, obstacle);
  SwingStage(stages, trail, obstacle);
  auto candy = CandyStage(stages, trail, level.coinCounter);
  // Takes the monster on to the next stop while the candy is shown. After the last obstacle the
  // next stop is the goal, so MonsterPlace brings it into the open.
  Hops(candy, trail.monster, HidingPlace(stop), MonsterPlace(level, stop + 1), 0.1F, 1.7F);
}

template <class T>
Ref<T> LevelAwareStage(SceneObject& sequence, std::string name) {
  // Fits a T with both index fields. They are given the shared variables, which LevelScene has set
  // before any stage is made.
  auto stage = Stage<T>(sequence, std::move(name));
  stage->currentSectionIndex = Variables::SelectedSectionIndex();
  stage->currentLevelIndex = Variables::SelectedLevelIndex();
  return stage;
}

// Stands before the goal, so the completed tables are marked before the walk to the flag and the
// celebration.
void Bookkeeping(SceneObject& actions, const Level& level) {
  for (const int table : level.plan.completedTables) {
    auto mark = LevelAwareStage<UpdateStatisticsStage>(actions, fmt::format("Table {}", table));
    mark->multiplier = table;
    mark->maxMultiplier = LargestFactorOf(GameState::Mode().Value());
    mark->supportedGameModes = {GameMode::x10, GameMode::x12};
  }
  LevelAwareStage<ResetApplicationOpeningTracker>(actions, "Openings");
}

void Goal(SceneObject& actions, const Level& level) {
  const Trail& trail = level.trail;
  // A prop and not part of a stage, so the flag stands at the goal from the start of the level.
  auto flag = At(Scaled(Prop(trail.props, "ui/flag"), 1.7F), Trail::Stop(trail.goal) + Vec2(-190, 44));
  Sway(flag, 1.5F, 2);

  auto stages = NestedSequence(actions, "Goal");
  auto walk = Scripted(stages, "Walk");
  FollowKoala(walk, trail);
  WalkTo(walk, trail, trail.goal);
  // The find comes before the photo and the celebration after both. A level with neither goes
  // straight from the walk to the celebration.
  if (level.itemToFind) GumBallStages(stages, trail, level.itemToFind);
  if (level.endsSection) PhotoStages(stages, trail, level.controls);
  CelebrationStage(stages, trail);
}

/// Starts the actions, after offering testers a button for each.
void Runner(SceneObject& root, Actions& actions) {
  auto runner = root.Add<ActionsRunner>();
  runner->actions = actions;
  runner->actionSelectionUIEnabledVariable = Variables::ActionPickerOn();
  // The same variable that the actions hold, so that the runner and the actions agree on where to
  // begin.
  runner->currentActionIndex = actions.selectedActionIndex;
  runner->actionSelectionPanel = Screen(root, "ActionPicker", Layer::Overlay);
  auto grid = Grid(Card(runner->actionSelectionPanel, {800, 400}), 3, {250, 110});
  // Only stages that have been added by now get a button, in their order. A stage added after this
  // call would have none.
  for (const auto& stage : actions.Owner().Children()) {
    runner->buttons.push_back(FaceButton(grid, "Pick " + stage->name, Face::Yellow, {230, 90}));
    At(Label(runner->buttons.back(), "Action", {200, 60}, 32), OnFace);
  }
}

void LevelScene(SceneObject& root, LevelDescriptor id) {
  // The map has done this already, but a level loaded by its name alone must ask its own problems too.
  Variables::SelectedSectionIndex()->SetValue(id.sectionId - 1);
  // Ids from 1 become indices from 0: level_2_3 stores 1 and 2. Both are set before the stages are
  // built.
  Variables::SelectedLevelIndex()->SetValue(id.levelId - 1);
  PlayMusic("music-level");
  const Level level = SetUp(root, id);
  const TaskPanelKit panel = TaskPanelScreen(root);
  GiveWayTo(panel.correction, level.trail.koala);
  GiveWayTo(panel.correction, level.trail.monster);
  GiveWayTo(panel.correction, level.trail.props);

  // The problems and the candies count on the opening being the only stage before the first action.
  auto actions = root.AddChild("Actions")->Add<Actions>();
  actions->selectedActionIndex = Variables::CurrentActionIndex();
  Opening(actions, level);
  // Stop 0 is the arrival and the last stop is the goal, so the obstacles lie between them: a goal
  // of 4 gives actions at stops 1, 2 and 3.
  for (int stop = 1; stop < level.trail.goal; ++stop) Action(actions, level, panel, stop);
  Bookkeeping(actions, level);
  Goal(actions, level);
  LeaveForMap(actions, level.next);

  Runner(root, actions);
  PauseMenu(root);
  OpeningCurtain(root);
}

}  // namespace

void RegisterLevelScenes(SceneManager& scenes) {
  // This curriculum supplies the list of scenes, so a level must be in it to have one. What the
  // level contains is looked up again on loading.
  for (const CurriculumSection& section : Curriculum::For(GameMode::x12).sections) {
    for (const CurriculumLevel& level : section.levels) {
      if (level.isFinale) continue;
      const LevelDescriptor id = level.id;
      // Captures a copy of the id alone, since the builder runs long after this loop's references
      // have ended.
      scenes.Register(Scenes::Level(id.sectionId, id.levelId),
                      [id](SceneObject& root) { LevelScene(root, id); });
    }
  }
}

}  // namespace Content
