/*
 * Checks when the map asks for a rating, offers a review or promotes another game, and which web
 * page each of these opens. Tests launch at the map with a level, a store and remote switches,
 * press through the dialogs and the parents' gate, and compare the recorded URLs, events and
 * reports. The recorded URLs pile up within a launch, so a test that expects exactly one page has
 * to clear them between steps.
 */
#include "Content/Assets/Variables.h"
#include "Engine/Core/Device.h"
#include "Platform/Headless/FrameWallClock.h"
#include "Support/ParentsJourney.h"

namespace {

using namespace testing;

class RatingAndPromotionsJourney : public ParentsJourney {
 protected:
  void ReturnToMap() {
    game->Load("map");
    game->Wait(1);
  }
};

TEST_F(RatingAndPromotionsJourney, TheRatingDialogComesOnceAndOpensTheStore) {
  LaunchAtMap({.level = "2.6"});
  Choose("OkButton");
  EXPECT_THAT(Urls(), ElementsAre("https://play.google.com/store/apps/details?id=com.example.timestrail"));
  // The level is stored as section times 100 plus level, so 2.6 becomes 206.
  EXPECT_EQ(game->Stored("RateUs.Progress"), "206");
  // On the second visit no dialog covers the map, so Point6 can be tapped and there is still just
  // one request event.
  ReturnToMap();
  EXPECT_TRUE(CanTap("Point6"));
  EXPECT_THAT(Events("RateUsRequested"), ElementsAre(Contains(Pair("result", "SelectedOk"))));
}

TEST_F(RatingAndPromotionsJourney, ABrokenListOfRatingLevelsIsReportedAndLeavesTheMapFree) {
  // The list is valid JSON, but its entry is a number. The game has to report that once and go on
  // without the dialog.
  LaunchAtMap({.level = "2.6"}, {{"RateUs.LevelsToShowRateUsDialog3", R"({"LevelConfigs":[7]})"}});
  EXPECT_TRUE(CanTap("Point6"));
  EXPECT_THAT(game->happenings.reports, SizeIs(1));
}

TEST_F(RatingAndPromotionsJourney, TheReviewIsOfferedAfterTheGameUntilTheGateIsPassed) {
  LaunchAtMap({.settings = {{"store", "AppStore"}}});
  EXPECT_FALSE(CanTap("ReviewButton"));
  // The button appears on the map that is already open, without loading the scene again.
  Content::Variables::GameCompleted()->SetValue(true);

  Press("ReviewButton");
  Choose("OkButton");
  // Turning back at the gate opens no page and does not use up the offer: the button can be
  // pressed again below.
  Choose("CancelButton");
  EXPECT_THAT(Urls(), IsEmpty());

  Press("ReviewButton");
  Choose("OkButton");
  PassGate();
  EXPECT_THAT(Urls(), ElementsAre("https://apps.apple.com/app/id1000000000"));
  EXPECT_FALSE(CanTap("ReviewButton"));
}

TEST_F(RatingAndPromotionsJourney, APromotionLeadsThroughTheGateAndThenRestsOnEvenDays) {
  LaunchAtMap({.level = "1.5"}, {{"FhButton.Enabled", true}});
  Press("FernhollowButton");
  Press("TryGameButton");
  // Cancelling at the gate leads back to the promotion, where the same button still works.
  Choose("CancelButton");
  Press("TryGameButton");
  PassGate();
  EXPECT_THAT(Urls(), ElementsAre("https://play.google.com/store/apps/details?id=com.example.fernhollow"));
  EXPECT_THAT(Events("ParentGate"), Each(Contains(Pair("context", "FernhollowGameAds"))));

  using namespace std::chrono;
  // The device's clock is replaced by one whose start the test can set. The reference is kept, so
  // each round moves the same clock to another day before the map is loaded again: on May 2 the
  // button is missing, on May 3 it is there.
  auto& clock = Engine::Slot<Engine::Device>().Make<Engine::IWallClock, Platform::FrameWallClock>();
  for (const int day : {2, 3}) {
    clock.start = sys_days(2030y / May / day);
    ReturnToMap();
    EXPECT_EQ(CanTap("FernhollowButton"), day == 3);
  }
}

TEST_F(RatingAndPromotionsJourney, TheStartScreenAndTheMapShareOnePromotion) {
  LaunchAtMap({.level = "1.5"}, {{"YdlButton.Enabled", true}});
  // The promotion is opened once from each scene. The second event says "True" although it comes
  // from the other scene, so both share the memory of the first opening.
  for (const char* scene : {"StartPlaying", "map"}) {
    game->Load(scene);
    Press("YarrowdaleButton");
    Choose("CancelButton");
    EXPECT_TRUE(CanTap("YarrowdaleButton"));
  }
  EXPECT_THAT(Events("AdsDialogOpened"), ElementsAre(Contains(Pair("wasOpenedBefore", "False")),
                                                     Contains(Pair("wasOpenedBefore", "True"))));
}

TEST_F(RatingAndPromotionsJourney, AGameIsNotPromotedInAStoreThatDoesNotSellIt) {
  LaunchAtMap({.level = "1.5", .settings = {{"store", "Amazon"}}}, {{"FhButton.Enabled", true}});
  EXPECT_FALSE(CanTap("FernhollowButton"));

  LaunchAtMap({.level = "1.5", .settings = {{"store", "OneStore"}}}, {{"YdlButton.Enabled", true}});
  EXPECT_FALSE(CanTap("YarrowdaleButton"));
}

TEST_F(RatingAndPromotionsJourney, EveryStoreIsOpenedAtItsWebPage) {
  // One row for each store: the page for rating this game and the pages of the two promoted games.
  // An empty page means that the store must not offer that button at all.
  struct Case {
    std::string store, review, yarrowdale, fernhollow;
  };
  const std::string apple = "https://apps.apple.com/app/id";
  const std::string play = "https://play.google.com/store/apps/details?id=";
  const std::string amazon = "https://www.amazon.com/gp/mas/dl/android?p=";
  const std::string huawei = "https://appgallery.huawei.com/app/detail?id=";
  const std::string ours = "com.example.timestrail";
  const std::string ydl = "com.example.yarrowdale";
  const std::vector<Case> cases{{"AppStore", "", apple + "1000000001", apple + "1000000004"},
                                {"GooglePlay", play + ours, play + ydl, play + "com.example.fernhollow"},
                                {"Amazon", amazon + ours, amazon + ydl, ""},
                                {"Huawei", huawei + ours, huawei + ydl, ""},
                                {"Samsung", "https://apps.samsung.com/appquery/AppRating.as?appId=" + ours,
                                 "https://galaxystore.samsung.com/detail/" + ydl, ""},
                                {"OneStore", "", "", ""},
                                {"AppStoreChina", "", apple + "1000000002", apple + "1000000005"},
                                {"AppStoreArabic", "", apple + "1000000003", ""},
                                {"AppStoreSchool", "", "", ""}};

  // Takes a promotion from its button through the gate to the store. ElementsAre accepts a single
  // URL only, so nothing may be left over from an earlier step.
  const auto opens = [&](const std::string& button, const std::string& page) {
    if (page.empty()) {
      EXPECT_FALSE(CanTap(button));
      return;
    }
    Press(button);
    Press("TryGameButton");
    PassGate();
    EXPECT_THAT(Urls(), ElementsAre(page));
  };
  // Amazon, for example, opens its review page after the rating dialog, then the page of
  // Yarrowdale. After the second launch the Fernhollow button must be missing, and the link on the
  // contact page opens the review page again.
  for (const auto& [store, review, yarrowdale, fernhollow] : cases) {
    SCOPED_TRACE(store);
    const auto reviewPageOpens = [&] {
      // Taking the errors out while checking them, and clearing the URLs afterwards, lets the same
      // check run again later in the round.
      EXPECT_EQ(Urls(), review.empty() ? std::vector<std::string>() : std::vector{review});
      // Where the store has no page to review, that is logged.
      EXPECT_THAT(std::exchange(game->happenings.errors, {}), SizeIs(store == "OneStore" ? 1 : 0));
      game->happenings.urls.clear();
    };
    LaunchAtMap({.level = "2.6", .settings = {{"store", store}}}, {{"YdlButton.Enabled", true}});
    // The App Store's own stores ask for the rating themselves.
    if (!store.starts_with("AppStore")) {
      Choose("OkButton");
      reviewPageOpens();
    }
    opens("YarrowdaleButton", yarrowdale);

    // The second game needs its own launch, because with both switches on neither of them is
    // promoted.
    LaunchAtMap({.level = "1.5", .settings = {{"store", store}}}, {{"FhButton.Enabled", true}});
    opens("FernhollowButton", fernhollow);
    game->happenings.urls.clear();
    OpenParentsPage("ContactTab");
    if (review.empty()) {
      EXPECT_FALSE(CanTap("RateGameLink"));
    } else {
      Press("RateGameLink");
      reviewPageOpens();
    }
  }
}

TEST_F(RatingAndPromotionsJourney, NothingIsPromotedEarlyInTheGameOrWithBothSwitchesOn) {
  // Level 1.4 is one level too early: the other tests get their promotion at 1.5.
  LaunchAtMap({.level = "1.4"}, {{"YdlButton.Enabled", true}});
  EXPECT_FALSE(CanTap("YarrowdaleButton"));

  LaunchAtMap({.level = "1.5"}, {{"YdlButton.Enabled", true}, {"FhButton.Enabled", true}});
  EXPECT_FALSE(CanTap("YarrowdaleButton") || CanTap("FernhollowButton"));
  // Two switches at once are a mistake in the configuration. It is reported once, and the player
  // sees neither button.
  EXPECT_THAT(game->happenings.reports, ElementsAre(HasSubstr("[TryNewGame]")));
}

}  // namespace
