/*
 * Plays modal dialogs through simulated time and checks when their answers arrive and what ends
 * them early. A small template builds a dialog whose show and hide timelines last 0.2 seconds
 * each, and the tests wait around those lengths while clicking buttons. The later tests destroy
 * the asking object or the whole scene in the middle of a wait, where tasks must end without
 * resuming code on destroyed components.
 */
#include "Engine/Async/Waits.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"
#include "Game/Infrastructure/Dialogs/OkCancelModalDialog.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

Ref<TimelinePlayer> Lasting(SceneObject& object, float seconds) {
  const auto timeline = object.Add<TimelinePlayer>();
  timeline->duration = seconds;
  return timeline;
}

Ref<OkCancelModalDialog> Question(SceneObject& root) {
  const auto dialog = root.Add<OkCancelModalDialog>();
  // The content is a child of the object that carries the dialog, so it can be hidden while the
  // component stays active.
  dialog->content = root.AddChild("Content");
  dialog->okButton = dialog->content->AddChild("Ok")->Add<Button>();
  dialog->cancelButton = dialog->content->AddChild("Cancel")->Add<Button>();
  dialog->showTimeline = Lasting(root, 0.2F);
  dialog->hideTimeline = Lasting(root, 0.2F);
  return dialog;
}

struct DialogTest : EngineTest {
  // Searches the active scene, and yields an empty reference once the dialog is gone.
  static Ref<ModalDialog> Shown() { return SceneManager::Instance().ActiveRoot().GetBelow<ModalDialog>(); }

  Template<OkCancelModalDialog> question{"Question", Question};
};

TEST_F(DialogTest, TheFirstChoiceCountsAndArrivesAfterTheDialogHasGone) {
  const auto answer = ModalDialogManager::ShowModal(question);
  // Outlasts the show timeline, so the buttons are clicked on a fully shown dialog.
  Wait(0.3F);
  Shown()->cancelButton->Click();
  Shown()->okButton->Click();
  Wait(0.1F);
  // The hide timeline is half done. The answer is held back until it ends, although the choice was
  // made with the first click.
  EXPECT_FALSE(answer.IsDone());
  Wait(0.2F);
  EXPECT_EQ(answer.Result(), ModalDialogResult::Cancel);
  EXPECT_FALSE(Shown());
}

TEST_F(DialogTest, APlainDialogAppearsAFrameLaterAndStaysWithoutAutoHide) {
  const auto dialog = question.Instantiate();
  // The timelines and the cancel button are optional; without timelines one step is enough for the
  // dialog to appear.
  dialog->showTimeline = dialog->hideTimeline = nullptr;
  dialog->cancelButton = nullptr;
  Step();
  for (const bool autoHide : {true, false}) {
    const auto answer = dialog->Show(autoHide);
    EXPECT_FALSE(dialog->content->IsActive());
    Step();
    dialog->okButton->Click();
    EXPECT_EQ(answer.Result(), ModalDialogResult::Ok);
    // With auto-hide the content is gone by the time the answer is known. The second round shows
    // the same dialog again and leaves it visible.
    EXPECT_EQ(dialog->content->IsActive(), !autoHide);
  }
}

TEST_F(DialogTest, ADialogGoesWithWhoeverAskedIt) {
  const auto asker = Build([](SceneObject&) {});
  // Spawning ties the wait to the asker, so destroying the asker also takes the dialog away on the
  // next step.
  asker->Spawn(ModalDialogManager::ShowModal(question));
  Wait(0.3F);
  asker->Destroy();
  Step();
  EXPECT_FALSE(Shown());
}

struct Busy final : Component {
  Task<> Await(Task<> wait) {
    co_await wait;
    // Touches the owner after the wait, which would go wrong if the task were resumed once the
    // object had been destroyed.
    Owner().name += " resumed";
  }
};

TEST_F(DialogTest, ReplacingTheSceneAtAnyMomentEndsEveryWaitCleanly) {
  // Zero replaces the scene before a single frame has passed; the others interrupt the waits
  // further along.
  for (const int frames : {0, 1, 5, 30}) {
    SCOPED_TRACE(frames);
    const auto busy = Build([](SceneObject&) {})->Add<Busy>();
    const auto answer = ModalDialogManager::ShowModal(question);
    const auto playback = PlayAsync(Lasting(busy, 5));
    const auto playing = busy->Await(playback);
    const auto delayed = busy->Await(Delay(1));
    Step(frames);
    ReplaceScene();
    // Longer than the one-second delay, so a wait that survived the scene would have time to
    // resume. The five-second playback cannot have finished by itself, so it must have been ended.
    Wait(1.5F);
    EXPECT_EQ(answer.Result(), ModalDialogResult::Aborted);
    EXPECT_TRUE(playback.IsDone() && playing.IsDone());
    EXPECT_TRUE(delayed.IsCanceled());
  }
}

}  // namespace
}  // namespace Corvel::Infrastructure
