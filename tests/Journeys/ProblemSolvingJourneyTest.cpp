/*
 * Plays level 2.6 like a child and checks what mistakes do to hearts, to the order of problems and
 * to the saved statistics. EnterLevel brings each test to its first open problem. From there the
 * answering helpers return the problem they dealt with, so that a test can compare it with the one
 * missed before. The results are read from the game's variables, from the last ActionCompleted
 * event and from the history of the problem.
 */
#include "Content/Assets/Variables.h"
#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Support/Child.h"

namespace Content {
namespace {

class ProblemSolvingJourney : public Child {
 protected:
  /// It opens with a review by choice, where any problem can make room for a repeat. The keypad follows.
  void EnterLevel() {
    Launch({.level = "2.6"});
    WaitUntil("the start screen", [this] { return CanTap("StartButton"); });
    game->Load("level_2_6");
    GoOnToProblem();
  }

  std::string Reported(const std::string& property) const {
    return Events("ActionCompleted").back().At(property);
  }

  static int ErrorsOn(Problem problem) {
    return GameState::Statistics().HistoryOf(problem.first, problem.second).NumberOfErrors();
  }
};

TEST_F(ProblemSolvingJourney, AMistakeCostsAHeartIsCorrectedComesBackAndIsRemembered) {
  EnterLevel();
  const Problem missed = AnswerWrongly();
  EXPECT_EQ(Variables::Lives()->Value(), 2);
  WaitUntil("the correction", [this] { return CanTap("ProceedButton"); });
  EXPECT_EQ(Read("Number1"), std::to_string(missed.first));
  EXPECT_EQ(Read("Number2"), std::to_string(missed.second));
  CloseCorrection();

  // The missed problem has to be answered at once after its correction. Another one follows, and
  // then the missed one returns.
  EXPECT_EQ(AnswerRightly(), missed);
  EXPECT_NE(AnswerRightly(), missed);
  EXPECT_EQ(WaitForProblem(), missed);
  SolveAction();
  EXPECT_EQ(Reported("actionType"), "Choice");
  EXPECT_EQ(Reported("completionStatus"), "Completed");

  GoOnToProblem();
  // The lost heart is back in the next action: 2 during the review, 3 here.
  EXPECT_EQ(Variables::Lives()->Value(), 3);
  SolveAction();
  EXPECT_EQ(Reported("actionId"), "2.6.2");
  EXPECT_EQ(Reported("actionType"), "Input");
  EXPECT_EQ(Reported("numberOfMistakes"), "0");

  game->Restart();
  EXPECT_EQ(ErrorsOn(missed), 1);
}

TEST_F(ProblemSolvingJourney, ThreeMistakesLeadBackToTheObstacleAndCountAsOneError) {
  EnterLevel();
  const Problem missed = WaitForProblem();
  // All three mistakes fall on the same problem, yet its history grows by one error, not by three.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(AnswerWrongly(), missed);
    CloseCorrection();
  }
  Press("TouchTarget");
  EXPECT_EQ(Reported("completionStatus"), "Failed");
  EXPECT_EQ(ErrorsOn(missed), 1);

  WaitForProblem();
  EXPECT_EQ(Variables::Lives()->Value(), 3);
  Press("BackButton");
  WaitUntil("the obstacle", [this] { return CanTap("TouchTarget"); });
  EXPECT_EQ(Reported("completionStatus"), "Interrupted");
  EXPECT_EQ(Reported("actionId"), "2.6.1");
}

TEST_F(ProblemSolvingJourney, DuringACorrectionThereIsNoWayBackButTheGameCanBePaused) {
  EnterLevel();
  const Problem missed = AnswerWrongly();
  EXPECT_FALSE(CanTap("BackButton"));

  WaitUntil("the correction", [this] { return Read("Tip").has_value(); });
  game->Tap("PauseButton");
  game->Wait(5);
  Press("OkButton");
  game->Wait(0.5F);
  // Five seconds of pause must not count as time spent on the correction, or the button would be
  // ready by now.
  EXPECT_FALSE(CanTap("ProceedButton")) << "the correction has waited";
  CloseCorrection();
  EXPECT_EQ(WaitForProblem(), missed);
  EXPECT_TRUE(CanTap("BackButton"));
}

}  // namespace
}  // namespace Content
