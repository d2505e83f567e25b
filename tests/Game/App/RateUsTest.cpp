/*
 * Brings the player to chosen levels of the map with a scripted store and reads whether a rating
 * was asked for and how it ended. Progress is kept in the encrypted settings, so a second arrival
 * in the same test sees what the first one left there.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/IStoreReview.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/App/Rating/RateUs.h"
#include "Game/App/Rating/RatingConfig.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Support/EngineTest.h"

namespace Tarnwell::Areas {
namespace {

using testing::HasSubstr;

struct ScriptedStoreReview final : IStoreReview {
  StoreReviewError request = StoreReviewError::None;
  StoreReviewError launch = StoreReviewError::None;

  Task<StoreReviewError> RequestReviewFlow() override { co_return request; }
  Task<StoreReviewError> LaunchReviewFlow() override { co_return launch; }
};

class RateUsTest : public EngineTest {
 protected:
  /// The result of the request that is made there, if any.
  std::string ArriveAt(int section, int level) {
    // Without this, the request of an earlier arrival would be taken for one of this arrival.
    analytics->events.clear();
    GameState::Progress().SetActiveSectionAndLevel(section, level, false);
    Build([](SceneObject& map) { map.Add<RateUs>(); });
    const auto requests = analytics->Named("RateUsRequested");
    return requests.empty() ? "" : requests.front().At("result");
  }

  static int Mark() { return StoredSettings().GetEncryptedInt("RateUs.Progress"); }

  ScriptedStoreReview& store = Slot<Device>().Make<IStoreReview, ScriptedStoreReview>();
};

TEST_F(RateUsTest, AListedLevelAsksOnce) {
  EXPECT_EQ(ArriveAt(1, 6), "");
  EXPECT_EQ(ArriveAt(2, 1), "NativeOk");
  EXPECT_EQ(ArriveAt(2, 1), "");
  EXPECT_EQ(ArriveAt(2, 3), "");
  // The mark joins section and level into one number: 2 × 100 + 1.
  EXPECT_EQ(Mark(), 201);
}

TEST_F(RateUsTest, AFailedStorePromptIsReportedAndNotRepeated) {
  store.launch = StoreReviewError::LaunchFailed;
  EXPECT_EQ(ArriveAt(2, 1), "NativeError");
  EXPECT_THAT(crashReporter->reports.at(0).error,
              HasSubstr("Failed to launch review flow with: 'LaunchFailed'."));
  // The mark is set even though the prompt failed, which is what prevents another attempt.
  EXPECT_EQ(Mark(), 201);
}

TEST_F(RateUsTest, AStoreWithoutAPromptSaysSo) {
  // The scripted store would still succeed, so the error comes from the store setting.
  Service<BuildSettings>().Override("store", "AppStore");
  EXPECT_EQ(ArriveAt(7, 1), "NativeError");
}

TEST_F(RateUsTest, TheOldMarkIsMigrated) {
  // The old key holds just a section. It becomes 401, which lies beyond level 2.1 and so keeps
  // that level from asking.
  StoredSettings().SetEncryptedInt("RateUs.SectionId", 4);
  EXPECT_EQ(ArriveAt(2, 1), "");
  EXPECT_EQ(Mark(), 401);
  EXPECT_FALSE(StoredSettings().Has("RateUs.SectionId"));
}

}  // namespace
}  // namespace Tarnwell::Areas
