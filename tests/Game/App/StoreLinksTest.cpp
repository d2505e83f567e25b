/*
 * Switches the game between store builds and checks which review and download links come out, then
 * checks the escaping of text for a mail link. The store is chosen by overriding a build setting,
 * and opened pages are read from a recording opener rather than a real browser. A store without a
 * review page opens nothing, while a store without a download page throws, so the two kinds of
 * link are checked differently.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Game/App/Links/ContactUsButton.h"
#include "Game/App/Promotions/TarnwellApp.h"
#include "Game/App/Rating/AppRating.h"
#include "Platform/Headless/RecordingUrlOpener.h"
#include "Support/EngineTest.h"

namespace Corvel::App {
namespace {

using StoreLinksTest = EngineTest;

// Turns a thrown std::runtime_error into its text, so a link and a refusal can be compared as
// plain strings. An exception of another type still escapes and fails the test.
std::string DownloadPageOrError(TarnwellApp app) {
  try {
    return TarnwellAppsExtensions::GetDownloadPageLink(app);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST_F(StoreLinksTest, EveryStoreHasItsOwnPages) {
  // An empty string means that the store has no such page.
  struct Case {
    std::string store, review, yarrowdale, fernhollow;
  };
  const std::string apple = "itms-apps://apps.apple.com/app/";
  const std::string amazon = "https://www.amazon.com/gp/mas/dl/android?p=";
  const std::string play = "market://details?id=";
  const std::string huawei = "appmarket://details?id=";
  const std::string ours = "com.example.timestrail";
  const std::string ydl = "com.example.yarrowdale";
  const std::vector<Case> cases{{"AppStore", "", apple + "1000000001", apple + "1000000004"},
                                {"GooglePlay", play + ours, play + ydl, play + "com.example.fernhollow"},
                                {"Amazon", amazon + ours, amazon + ydl, ""},
                                {"Huawei", huawei + ours, huawei + ydl, ""},
                                {"Samsung", "https://apps.samsung.com/appquery/AppRating.as?appId=" + ours,
                                 "samsungapps://ProductDetail/" + ydl, ""},
                                {"OneStore", "", "", ""},
                                {"AppStoreChina", "", apple + "1000000002", apple + "1000000005"},
                                {"AppStoreArabic", "", apple + "1000000003", ""},
                                {"AppStoreSchool", "", "", ""}};

  for (const auto& [store, review, yarrowdale, fernhollow] : cases) {
    SCOPED_TRACE(store);
    Service<BuildSettings>().Override("store", store);
    // A new opener is installed for each store, so the list starts empty and holds just this
    // store's link.
    const auto& opened = Slot<Device>().Make<IUrlOpener, Platform::RecordingUrlOpener>().urls;
    Tarnwell::Areas::AppRating::OpenAppReviewPageInStoreApp();
    EXPECT_EQ(opened, review.empty() ? std::vector<std::string>() : std::vector{review});
    // An empty review page is not by itself an error: the App Store builds open nothing quietly,
    // while OneStore also logs one error, which has to be taken here.
    EXPECT_EQ(TakeErrors().size(), store == "OneStore" ? 1U : 0U);

    // The common tail of the message. The expectations below put the name of the throwing function
    // in front, as in "[GetYarrowdalesAppLink]: unsupported 'OneStore' game build type."
    const std::string unsupported = "]: unsupported '" + store + "' game build type.";
    EXPECT_EQ(DownloadPageOrError(TarnwellApp::Yarrowdale),
              yarrowdale.empty() ? "[GetYarrowdalesAppLink" + unsupported : yarrowdale);
    EXPECT_EQ(DownloadPageOrError(TarnwellApp::Fernhollow),
              fernhollow.empty() ? "[GetFernhollowAppLink" + unsupported : fernhollow);
  }
}

TEST_F(StoreLinksTest, AMailSubjectCannotBreakOutOfItsParameter) {
  // A bare & would begin a new parameter and a bare + can be read as a space, so both are escaped.
  // The é becomes its two UTF-8 bytes, C3 and A9, and the line break becomes 0A.
  EXPECT_EQ(ContactUsButton::EscapeUrl("1+1 é&bcc=x\n"), "1%2B1%20%C3%A9%26bcc%3Dx%0A");
}

}  // namespace
}  // namespace Corvel::App
