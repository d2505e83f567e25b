#include <filesystem>
#include <fstream>

#include "Engine/Drawing/Painter.h"
#include "Engine/Services/Assets.h"
#include "Engine/Video/VideoPlayer.h"
#include "Platform/Headless/Screenshots.h"
#include "Support/EncodeVideo.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

constexpr YCbCr Red{81, 90, 240};
constexpr YCbCr Green{145, 54, 34};
constexpr YCbCr Blue{41, 240, 110};

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() {
    std::filesystem::create_directories(folder / "videos");
    Slot<Device>().Make<Assets>(folder);
    Build([this](SceneObject& object) {
      object.size = {400, 200};
      player = object.Add<VideoPlayer>();
    });
  }

  ~VideoPlayerTest() override { std::filesystem::remove_all(folder); }

  void Play(const std::string& bytes) {
    std::ofstream(folder / "videos/clip.ogv", std::ios::binary) << bytes;
    player->Play({"clip"});
  }

  /// The colour in the middle of the window, with each channel rounded to on or off.
  std::uint32_t Shown() {
    Paint(list);
    screenshots.Draw(list, {1280, 720});
    return ((screenshots.PixelAt(640, 360) >> 7U) & 0x010101U) * 255;
  }

  std::filesystem::path folder = testing::TempDir() + "video-" + std::to_string(getpid());
  Ref<VideoPlayer> player;
  DrawList list;
  Platform::Screenshots screenshots;
};

TEST_F(VideoPlayerTest, ShowsEachFrameInItsTimeAndStaysOnTheLast) {
  Play(EncodeVideo({Red, Green, Green, Blue}));
  EXPECT_EQ(player->Length(), 2);
  EXPECT_EQ(Shown(), 0xff0000U);
  EXPECT_EQ(list.commands.at(0).rect, Rect::Around({}, {200, 200}));

  Wait(1.4F);
  EXPECT_EQ(Shown(), 0x00ff00U);
  Wait(1);
  EXPECT_EQ(Shown(), 0x0000ffU);
  EXPECT_EQ(player->Time(), 2);
  EXPECT_FALSE(player->IsPlaying());

  player->Play({"clip"});
  Wait(0.2F);
  player->Pause();
  Wait(1);
  EXPECT_EQ(Shown(), 0xff0000U);
}

TEST_F(VideoPlayerTest, WhatIsNoVideoIsAnAssetError) {
  EXPECT_THROW(player->Play({"missing"}), AssetError);
  EXPECT_THROW(Play(""), AssetError);
  EXPECT_THROW(Play(EncodeVideo({Red}).substr(0, 200)), AssetError);
}

}  // namespace
}  // namespace Engine
