/*
 * Builds a dialog that asks for a rating and one that asks for a review, and the objects that lead
 * to them. Both are a `Notice` with a picture in the room it leaves and an ok and a cancel button,
 * and each is given its own variable. The review dialog also gets the gate. `ReviewOffer` and
 * `ReviewDialog` fetch the same variable by name, which links the button's state to the dialog.
 */
#include "Content/Parents/Rating.h"

#include "Content/Assets/SharedAsset.h"
#include "Content/Assets/Variables.h"
#include "Content/Parents/Furniture.h"
#include "Content/Parents/Gate.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Scene/ScopedInstance.h"
#include "Game/App/Rating/ReviewOffer.h"

namespace Content {
namespace {

Ref<SettingsBoolVariable> AppWasRated() {
  return SharedAsset<SettingsBoolVariable>("AppWasRated", false);
}

Ref<SettingsBoolVariable> AppWasReviewed() {
  return SharedAsset<SettingsBoolVariable>("AppWasReviewed", false);
}

void FiveStars(SceneObject& card) {
  auto stars = At(card.AddChild("Stars"), NoticePicture);
  auto entrance = Entrance(stars);
  // The stars form an arc, highest in the middle: place 0 lies at (0, 10), places -2 and 2 at
  // (-232, -14) and (232, -14), turned by 14 and -14. The number for `PopIn` rises from 0.21 at
  // the left to 0.49 at the right, so they do not all come at once.
  for (const float place : {-2.F, -1.F, 0.F, 1.F, 2.F}) {
    auto star = At(Sized(Art(stars, "ui/star-big"), Vec2(108)), {116 * place, 10 - 6 * place * place});
    star->Owner().rotation = -7 * place;
    PopIn(entrance, star, 0.35F + 0.07F * place);
    Sway(star, 5, 2.4F);
  }
}

Ref<CustomRateUsDialog> BuildRatingDialog(SceneObject& root) {
  const DialogFrame frame = Notice(root, {"rating.title"}, {"rating.text"});
  FiveStars(frame.card);

  auto rating = root.Add<CustomRateUsDialog>();
  rating->dialog = OkCancel(root, frame);
  rating->appWasRatedVariable = AppWasRated();
  return rating;
}

Ref<ReviewUsDialog> ReviewDialog(SceneObject& root) {
  const DialogFrame frame = Notice(root, {"review.title"}, {"review.text"});
  Sway(At(Sized(Art(frame.card, "ui/trophy"), Vec2(150)), NoticePicture), 4);

  auto review = root.Add<ReviewUsDialog>();
  review->dialog = OkCancel(root, frame);
  review->challengeDialog = Gate();
  review->appWasReviewedVariable = AppWasReviewed();
  return review;
}

/// The dialog takes every touch for as long as it exists, so it is made for each request.
Task<> OfferReview() {
  // A local of the coroutine, so it lives on across the `co_await` below and goes when the task
  // ends.
  const ScopedInstance review(Template<ReviewUsDialog>{"ReviewDialog", ReviewDialog});
  co_await review->RequestReviewAsync();
}

}  // namespace

Template<CustomRateUsDialog> RatingDialog() {
  return {"RatingDialog", BuildRatingDialog};
}

Ref<RateUs> RatingRequests(SceneObject& root) {
  auto rateUs = root.AddChild("RateUs")->Add<RateUs>();
  rateUs->customRateUsDialogTemplate = RatingDialog();
  return rateUs;
}

Ref<SceneObject> ReviewOffer(SceneObject& screen) {
  auto offer = screen.AddChild("ReviewOffer");
  auto selector = offer->Add<ReviewUsStateSelector>();
  // Made first, so it becomes the initial state: the button, which is in the other one, waits
  // until the selector picks that.
  selector->reviewNotRequiredState = Alternative(offer, "NotRequired");
  selector->reviewRequiredState = Alternative(offer, "Required");
  selector->gameCompletedVariable = Variables::GameCompleted();
  selector->appWasReviewedVariable = AppWasReviewed();

  auto button = IconButton(selector->reviewRequiredState, "ReviewButton", "heart", Face::Red);
  Sway(button, 4);
  // The subscription and the task belong to `offer`, which holds both states, and not to the
  // button, whose state may be left while the request is still running.
  offer->untilDestroyed += button->clicked.Subscribe([offer] { offer->Spawn(OfferReview()); });
  return offer;
}

}  // namespace Content
