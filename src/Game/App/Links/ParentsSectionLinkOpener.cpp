/*
 * Finds the link under a tap and opens it or, for the one special word, goes to the rating page. A
 * tap beside the links does nothing.
 */
#include "Game/App/Links/ParentsSectionLinkOpener.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/App/Rating/AppRating.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"

namespace Corvel::App {

void ParentsSectionLinkOpener::OnRateGameLinkClicked() {
  AppAnalytics::Workflow::RateUsLinkClicked();
  Tarnwell::Areas::AppRating::OpenAppReviewPageInStoreApp();
}

void ParentsSectionLinkOpener::OnTap(Vec2 point) {
  // The inverse transform brings the tap from world space into the text's own, where links are
  // looked up.
  const auto link = text->LinkAt(text->Owner().WorldTransform().Inverse().Point(point));
  if (!link) return;
  if (StringExtensions::EqualsIgnoringCase(*link, "rate_game")) {
    OnRateGameLinkClicked();
  } else {
    Service<IUrlOpener>().Open(*link);
  }
}

}  // namespace Corvel::App
