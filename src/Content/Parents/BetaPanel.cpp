/*
 * Builds a panel with three layouts, all hidden at first: an invitation to the beta testers' club,
 * one to an interview, and plain thanks. `BetaPanelLayoutSelector` receives them and decides which
 * is shown. The file also builds the dialogs that the invitations lead to. The one for joining the
 * club is a small sequence of steps, each an alternative within the same card, which
 * `JoinBetaTestersProgramDialog` moves through by means of the fields filled in here.
 */
#include "Content/Parents/BetaPanel.h"

#include "Content/Parents/Furniture.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/TextBox.h"
#include "Content/World/Koala.h"
#include "Engine/Scene/TemplateCatalogue.h"
#include "Game/App/Beta/BetaPanelLayoutSelector.h"
#include "Game/App/Beta/BetaTestersClub.h"
#include "Game/App/Beta/InterviewRequestDialog.h"
#include "Game/Infrastructure/Dialogs/ModalDialogAnimations.h"

namespace Content {
namespace {

// Makes the part that all steps share. The words sit in the lower half, which leaves the place at
// `NoticePicture` for an input field or an emblem.
Ref<SceneObject> Step(SceneObject& steps, std::string name, LocalizedString words) {
  auto step = Stretch(Alternative(steps, std::move(name)));
  At(Paragraph(step, std::move(words), {680, 150}, 28), {0, -90});
  return step->Owner();
}

// Unlike the other steps, this one hands the dialog no state, just the input field and the button
// that submits it.
void AddressStep(JoinBetaTestersProgramDialog& dialog, SceneObject& steps) {
  auto step = Step(steps, "Address", {"beta.privacy"});
  dialog.emailInputField = At(TextBox(step, "EmailField", {640, 80}, {"beta.email"}), NoticePicture);
  dialog.okButton = OkButton(ButtonRow(step));
}

// Has no button of its own, so while the request runs the card offers just its close button.
void WaitingStep(JoinBetaTestersProgramDialog& dialog, SceneObject& steps) {
  auto step = Step(steps, "Waiting", {"beta.sending"});
  Spin(At(Emblem(step, "restart", 130), NoticePicture), 1.5F);
  dialog.waitingForResponseState = step->Get<State>();
}

void ErrorStep(JoinBetaTestersProgramDialog& dialog, SceneObject& steps) {
  auto step = Step(steps, "Error", {"beta.error"});
  At(Emblem(step, "globe", 130, Palette::Red), NoticePicture);
  dialog.tryAgainButton =
      TextButton(ButtonRow(step), "TryAgainButton", {"beta.tryAgain"}, Face::Green, {320, 96});
  dialog.errorState = step->Get<State>();
}

void SuccessStep(JoinBetaTestersProgramDialog& dialog, SceneObject& steps) {
  auto step = Step(steps, "Success", {"beta.success"});
  // The heart's pop-in belongs to the entrance of the step and not to that of the dialog.
  PopIn(Entrance(step), At(Emblem(step, "heart", 130, Palette::Red), NoticePicture));
  dialog.finishButton = OkButton(ButtonRow(step));
  dialog.successState = step->Get<State>();
}

Ref<JoinBetaTestersProgramDialog> JoinDialog(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {780, 460});
  Title(frame.card, {"beta.title"});
  // The show and hide animations are attached by hand here, each playing one of the frame's
  // timelines.
  root.Add<ShowModalDialogUsingTimeline>()->timeline = frame.showTimeline;
  root.Add<HideModalDialogUsingTimeline>()->timeline = frame.hideTimeline;

  auto dialog = root.Add<JoinBetaTestersProgramDialog>();
  dialog->content = frame.content;
  dialog->cancelButton = CloseButton(frame.card);
  auto steps = Stretch(frame.card->AddChild("Steps"));
  // The list holds plain function pointers, so every step builder needs the same signature. Their
  // order is the order of the alternatives under "Steps".
  for (const auto step : {AddressStep, WaitingStep, ErrorStep, SuccessStep}) step(dialog, steps);
  return dialog;
}

Ref<ModalDialog> InterviewDialog(SceneObject& root) {
  const DialogFrame frame = Notice(root, {"interview.title"}, {"interview.details"});
  At(Emblem(frame.card, "people-chat", 130), NoticePicture);
  return OkCancel(root, frame);
}

// `area` is the prefix of the text keys, so "beta" leads to "beta.title" and "beta.text". The text
// ends at -48 - 75 = -123, which leaves room for the caller's buttons: 84 high and centred at
// -186, they reach up to -144.
Ref<SceneObject> Invitation(SceneObject& panel, const std::string& area, const std::string& icon) {
  auto invitation = Hidden(Stretch(panel.AddChild("Invitation")));
  Bob(At(Emblem(invitation, icon, 120), {0, 160}), {0, 6});
  At(Caption(invitation, {area + ".title"}, {500, 56}, 36), {0, 62});
  At(Paragraph(invitation, {area + ".text"}, {480, 150}, 26), {0, -48});
  return invitation;
}

Ref<SceneObject> Thanks(SceneObject& panel) {
  auto thanks = Hidden(Stretch(panel.AddChild("Thanks")));
  At(Koala(thanks, "wave"), {0, -110});
  At(Paragraph(thanks, {"parents.thanks"}, {480, 110}, 28), {0, -186});
  FadeIn(Entrance(thanks), thanks);
  return thanks;
}

// `afterwards` takes the invitation's place when the parent declines, so it has to be built
// beforehand.
Ref<SceneObject> BetaInvitation(SceneObject& panel, Ref<SceneObject> afterwards) {
  auto invitation = Invitation(panel, "beta", "star");
  auto buttons = At(Row(invitation), {0, -186});

  auto club = invitation->Add<BetaTestersClub>();
  club->okButton = TextButton(buttons, "NotNowButton", {"beta.notNow"}, Face::Paper, {240, 84});
  club->joinButton = TextButton(buttons, "JoinButton", {"beta.join"}, Face::Green, {240, 84});
  club->modalDialogTemplate = {"JoinDialog", JoinDialog};
  // Swaps the two objects directly, without going through the layout selector.
  club->untilDestroyed += club->okButton->clicked.Subscribe([invitation, afterwards] {
    invitation->SetActive(false);
    afterwards->SetActive(true);
  });
  return invitation;
}

// The button is not given its dialog directly. The template is entered in the catalogue under the
// address for `BetaButton`, and whoever opens the dialog has to use that same address. Building
// the panel again simply sets the same entry once more.
Ref<SceneObject> InterviewInvitation(SceneObject& panel) {
  const auto address = InterviewRequestDialog::GetDialogAddressFor(InterviewRequestSource::BetaButton);
  TemplateCatalogue<ModalDialog>()[address] = {"InterviewDialog", InterviewDialog};

  auto invitation = Invitation(panel, "interview", "people-chat");
  invitation->Add<RequestReviewButton>()->button =
      At(TextButton(invitation, "InterviewButton", {"interview.more"}, Face::Green, {360, 84}), {0, -186});
  return invitation;
}

}  // namespace

Ref<SceneObject> BetaPanel(SceneObject& parent) {
  auto panel = Named(Slab(parent, "rounded", {560, 520}, Palette::Sand), "BetaPanel");
  // Built first because it has two uses: as the default layout, and as what follows a declined
  // beta invitation.
  auto thanks = Thanks(panel);

  auto selector = panel->Owner().Add<BetaPanelLayoutSelector>();
  selector->defaultLayoutObjects = {thanks};
  selector->betaProgramObjects = {BetaInvitation(panel, thanks)};
  selector->requestReviewObjects = {InterviewInvitation(panel)};
  return panel->Owner();
}

}  // namespace Content
