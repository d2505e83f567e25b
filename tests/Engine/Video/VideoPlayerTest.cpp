#include <array>
#include <filesystem>
#include <fstream>

#include <theora/theoraenc.h>

#include "Engine/Drawing/Painter.h"
#include "Engine/Services/Assets.h"
#include "Engine/Video/VideoPlayer.h"
#include "Platform/Headless/Screenshots.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using YCbCr = std::array<unsigned char, 3>;
constexpr YCbCr Red{81, 90, 240};
constexpr YCbCr Green{145, 54, 34};
constexpr YCbCr Blue{41, 240, 110};

/// A clip of 28 by 28 pixels and two frames a second, each of one colour.
std::string Encode(const std::vector<YCbCr>& colors) {
  const th_info info{.frame_width = 32,
                     .frame_height = 32,
                     .pic_width = 28,
                     .pic_height = 28,
                     .pic_x = 2,
                     .fps_numerator = 2,
                     .fps_denominator = 1,
                     .quality = 63,
                     .keyframe_granule_shift = 6};
  th_enc_ctx* encoder = th_encode_alloc(&info);
  th_comment comment{};
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);
  ogg_packet packet;
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) ogg_stream_packetin(&stream, &packet);
  for (const YCbCr& color : colors) {
    std::array<std::array<unsigned char, 32 * 32>, 3> samples;
    th_ycbcr_buffer planes;
    for (int i = 0; i < 3; ++i) {
      samples[i].fill(color[i]);
      planes[i] = {i == 0 ? 32 : 16, i == 0 ? 32 : 16, 32, samples[i].data()};
    }
    th_encode_ycbcr_in(encoder, planes);
    while (th_encode_packetout(encoder, 0, &packet) > 0) ogg_stream_packetin(&stream, &packet);
  }
  std::string file;
  for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
    file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
  }
  ogg_stream_clear(&stream);
  th_encode_free(encoder);
  return file;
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
  Play(Encode({Red, Green, Green, Blue}));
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
  EXPECT_THROW(Play(Encode({Red}).substr(0, 200)), AssetError);
}

}  // namespace
}  // namespace Engine
