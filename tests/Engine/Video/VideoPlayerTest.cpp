/*
 * Encodes tiny single-colour clips, writes them under the asset folder and plays them by name,
 * then compares the painted screen with the clip's timing. Playback runs on the test's own clock,
 * so every check follows a wait of known length.
 */
#include <filesystem>
#include <fstream>

#include "Engine/Drawing/Painter.h"
#include "Engine/Services/Assets.h"
#include "Engine/Video/VideoPlayer.h"
#include "Platform/Headless/Screenshots.h"
#include "Support/EngineTest.h"
#include "film/VideoEncoder.h"

namespace Engine {
namespace {

constexpr std::uint32_t Red = 0xff0000;
constexpr std::uint32_t Green = 0x00ff00;
constexpr std::uint32_t Blue = 0x0000ff;

/// A clip whose every frame is of one colour.
std::string EncodeVideo(const std::vector<std::uint32_t>& colors) {
  // At two frames a second a frame lasts half a second, so four colours make the two-second clip
  // used below.
  Film::VideoEncoder encoder({.width = 28, .height = 28, .framesPerSecond = 2});
  for (const std::uint32_t color : colors) encoder.Add(std::vector(std::size_t{28} * 28, color));
  return encoder.Finish();
}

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
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // player opens it.
    std::ofstream(folder / "videos/clip.ogv", std::ios::binary) << bytes;
    player->Play({"clip"});
  }

  /// The colour in the middle of the window, with each channel rounded to on or off.
  std::uint32_t Shown() {
    Paint(list);
    screenshots.Draw(list, {1280, 720});
    // Encoding may shift a colour slightly, so just the top bit of a channel counts: 0xfe0102
    // becomes 0x010000 and then 0xff0000.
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
  EXPECT_EQ(Shown(), Red);
  // The square clip is fitted into the 400 by 200 object, so the height limits it.
  EXPECT_EQ(list.commands.at(0).rect, Rect::Around({}, {200, 200}));

  // 1.4 seconds falls in the third frame, which runs from 1.0 to 1.5.
  Wait(1.4F);
  EXPECT_EQ(Shown(), Green);
  Wait(1);
  EXPECT_EQ(Shown(), Blue);
  EXPECT_EQ(player->Time(), 2);
  EXPECT_FALSE(player->IsPlaying());

  player->Play({"clip"});
  Wait(0.2F);
  player->Pause();
  Wait(1);
  EXPECT_EQ(Shown(), Red);
}

TEST_F(VideoPlayerTest, WhatIsNoVideoIsAnAssetError) {
  EXPECT_THROW(player->Play({"missing"}), AssetError);
  EXPECT_THROW(Play(""), AssetError);
  EXPECT_THROW(Play(EncodeVideo({Red}).substr(0, 200)), AssetError);
}

}  // namespace
}  // namespace Engine
