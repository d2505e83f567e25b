/*
 * Runs the texture format component against two detectors: one that can't tell, which leads to a
 * log line, and one whose positive answer leads to an analytics event.
 */
#include <gmock/gmock.h>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Device.h"
#include "Game/App/Development/ASTCSupportDetector.h"
#include "Platform/System/NoPhoneServices.h"
#include "Support/EngineTest.h"

namespace Corvel::App {
namespace {

struct SlowDetector final : ITextureFormatDetector {
  // Suspends for a frame, so the component has to wait for its answer instead of getting it during
  // the build.
  Task<bool> DetectAstcSupport() override {
    co_await NextFrame();
    co_return true;
  }
};

using ASTCSupportDetectorTest = EngineTest;

TEST_F(ASTCSupportDetectorTest, OnlyARealAnswerReachesAnalytics) {
  Slot<Device>().Make<ITextureFormatDetector, Platform::NoTextureFormatDetector>();
  Build([](SceneObject& object) { object.Add<ASTCSupportDetector>(); });
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("not available")));

  Slot<Device>().Make<ITextureFormatDetector, SlowDetector>();
  Build([](SceneObject& object) { object.Add<ASTCSupportDetector>(); });
  Step();
  ASSERT_EQ(analytics->events.size(), 1U);
  EXPECT_EQ(analytics->events[0].properties.At("message"), "Is ASTC supported: True");
}

}  // namespace
}  // namespace Corvel::App
