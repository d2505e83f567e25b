/*
 * Builds the contact page, with a column of links on the left and the beta panel beside it. The
 * mail button gets a dialog that explains matters before a message is written. The rating line has
 * one alternative per store, and `StoreSpecificStateMachine` is there to choose among them.
 */
#include "Content/Parents/BetaPanel.h"
#include "Content/Parents/Furniture.h"
#include "Content/Parents/Pages.h"
#include "Content/Parents/Promotions.h"
#include "Content/Parents/WebLinks.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/App/Links/ContactUsButton.h"
#include "Game/App/Links/ParentsSectionLinkOpener.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"

namespace Content {
namespace {

Ref<ModalDialog> ContactDialog(SceneObject& root) {
  const DialogFrame frame = Notice(root, {"contact.write"}, {"contact.explanation"});
  At(Emblem(frame.card, "mail", 130), NoticePicture);
  return OkCancel(root, frame);
}

void MailButton(SceneObject& list) {
  auto button = MenuButton(list, "ContactUsButton", "mail", {"contact.write"}, Face::Yellow);
  auto contact = button->Owner().Add<ContactUsButton>();
  contact->button = button;
  // The subject is a localized text like the captions, so it follows the chosen language.
  contact->localizedEmailSubject = {"contact.subject"};
  contact->contactUsDialog = {"ContactDialog", ContactDialog};
}

/// Only stores with a review page get the link.
void RatingLine(SceneObject& list) {
  // The line has a fixed size, so it keeps its place in the column even where it stays empty.
  auto line = Sized(list.AddChild("Rating"), {500, 56});
  line->Add<StoreSpecificStateMachine>()->defaultStore = Store::AppStore;
  // An alternative without content. The App Store is also the default, so the fallback is to show
  // no link.
  Alternative(line, "NoLink")->Owner().Add<StoreSpecificState>()->store = Store::AppStore;

  for (const Store store : {Store::GooglePlay, Store::Amazon, Store::Huawei, Store::Samsung}) {
    auto state = Alternative(line, NameOf(store));
    state->Owner().Add<StoreSpecificState>()->store = store;
    // The caption itself acts as the link: the opener added below is given this text instead of a
    // button.
    auto text = Named(Caption(state, {"contact.rate"}, line->size, 28, Palette::Blue), "RateGameLink");
    text->Owner().Add<ParentsSectionLinkOpener>()->text = text;
  }
}

}  // namespace

void ContactPage(SceneObject& page) {
  auto columns = Row(page, 36);
  // The fixed size keeps the column's width independent of its contents.
  auto list = Column(Sized(columns->AddChild("Links"), PageColumnSize), 14);
  MailButton(list);
  WebsiteButton(list);
  PrivacyPolicyButton(list);
  OtherGamesButton(list);
  RatingLine(list);
  const LocalizedString version{"contact.version", {AppBuildSettings::Version().ToString()}};
  // A version number should read the same in every number format, hence `keepDigits`.
  Caption(list, version, {500, 36}, 22, Palette::SoftInk)->keepDigits = true;
  BetaPanel(columns);
}

}  // namespace Content
