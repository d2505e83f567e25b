/*
 * Plays the task stage through its panel and checks its result together with the analytics event
 * it reports. A test starts a run, answers by clicking the options, and waits for the run to end
 * before it reads the latest report. The same stage is run again within a test, so leftovers of an
 * earlier run would show.
 */
#include "Support/TaskPanelTest.h"

namespace Content {
namespace {

class ResolveTasksStageTest : public TaskPanelTest {
 protected:
  ResolveTasksStageTest() {
    // Section and level count from zero and the action from one, so 1, 0 and 1 are reported as
    // 2.1.1.
    Variables::SelectedSectionIndex()->SetValue(1);
    Variables::SelectedLevelIndex()->SetValue(0);
    Variables::CurrentActionIndex()->SetValue(1);
  }

  // Waits until an option can be clicked, then clicks one that is right or wrong as asked. Each
  // option is checked again just before its click, so those closed by an earlier click are passed
  // over. A wrong answer also has to be confirmed before the next task.
  void Choose(bool rightly) {
    const auto choices = kit.panel->choiceInput;
    const auto isOpen = [](const auto& option) {
      return option->IsRunning() && option->button->interactable;
    };
    StepUntil([&] { return std::ranges::any_of(choices->optionButtons, isOpen); });
    for (const auto& option : choices->optionButtons) {
      if (isOpen(option) && choices->Problem().IsCorrectAnswer(option->Value()) == rightly) {
        option->button->Click();
      }
    }
    if (!rightly) Click("ProceedButton");
  }

  IStageRunResult Outcome(const Task<IStageRunResult>& run) {
    StepUntil([&] { return run.IsDone(); });
    return run.Result();
  }

  std::string Reported(const std::string& property) const {
    return analytics->Named("ActionCompleted").back().At(property);
  }

  Ref<ResolveTasksStage> stage = AddResolveTasks(root->AddChild("ResolveTasksStage"), kit);
};

TEST_F(ResolveTasksStageTest, BackingOutReportsWhatWasSolvedAndTheNextRunStartsAfresh) {
  auto run = stage->Run();
  for (const bool rightly : {true, false, true}) Choose(rightly);
  Wait(2);
  Click("BackButton");
  EXPECT_EQ(Outcome(run), StageCanceled());
  EXPECT_EQ(Reported("completionStatus"), "Interrupted");
  EXPECT_EQ(Reported("actionId"), "2.1.1");
  EXPECT_EQ(Reported("numberOfMistakes"), "1");
  // The task failed with the second answer is solved with the third, so it is in both lists and
  // comes last among the solved ones.
  EXPECT_THAT(Reported("successTasks"), testing::EndsWith("," + Reported("failedTasks")));

  run = stage->Run();
  // The mistake of the first run must not cost a life in the second.
  EXPECT_EQ(Variables::Lives()->Value(), 3);
  for (int i = 0; i < 8; ++i) Choose(true);
  EXPECT_EQ(Outcome(run), StageCompleted());
  EXPECT_EQ(Reported("completionStatus"), "Completed");
  EXPECT_EQ(Reported("failedTasks"), "");
}

TEST_F(ResolveTasksStageTest, RunningOutOfLivesGoesBackUnlessTheSwitchSaysToGoOn) {
  for (const bool proceedOnFail : {false, true}) {
    Variables::ProceedOnFail()->SetValue(proceedOnFail);
    const auto run = stage->Run();
    // Three wrong answers use up the three lives of a run.
    for (int i = 0; i < 3; ++i) Choose(false);
    EXPECT_EQ(Outcome(run) == StageCompleted(), proceedOnFail);
    EXPECT_EQ(Reported("completionStatus"), proceedOnFail ? "Completed" : "Failed");
    EXPECT_EQ(Reported("numberOfMistakes"), "3");
  }
}

}  // namespace
}  // namespace Content
