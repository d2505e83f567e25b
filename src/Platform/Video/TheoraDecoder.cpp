/*
 * Plays a Theora video as a series of still pictures. Opening one splits the whole file into
 * packets, and the headers at their front set up the decoder. Asking for a time feeds packets to
 * the decoder up to that frame, then copies the planes into a picture that is shared until a newer
 * one replaces it. One packet index serves headers and frames alike and only moves forward.
 */
#include "Platform/Video/TheoraDecoder.h"

#include <algorithm>

#include <theora/theoradec.h>

#include "Engine/Core/Device.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Services/Assets.h"
#include "Platform/Video/OggPackets.h"

using namespace Engine;

namespace Platform {
namespace {

// A Theora stream starts with its identification, comment and setup headers; the packets after
// them are frames.
constexpr int HeaderCount = 3;

/// One decoded frame. Its colours are converted only if it is painted.
class Frame final : public IBitmapSource {
 public:
  // The planes belong to the decoder, which reuses them for later packets. Copying them, and the
  // info, lets a frame outlive both the next decoding step and the stream.
  Frame(const th_ycbcr_buffer planes, const th_info& info) : info_(info) {
    for (int i = 0; i < 3; ++i) {
      const th_img_plane& from = planes[i];
      planes_[i] = {from.width, from.width < planes[0].width ? 1 : 0, from.height < planes[0].height ? 1 : 0};
      for (std::ptrdiff_t y = 0; y < from.height; ++y) {
        // The stride may differ from the width, so rows are copied one by one and end up without
        // gaps.
        const unsigned char* row = from.data + y * from.stride;
        planes_[i].samples.insert(planes_[i].samples.end(), row, row + from.width);
      }
    }
  }

  // The requested size is ignored: the bitmap has the video's own picture size.
  Bitmap Rasterize(int /*width*/, int /*height*/) const override {
    Bitmap bitmap{static_cast<int>(info_.pic_width), static_cast<int>(info_.pic_height)};
    bitmap.pixels.resize(std::size_t{4} * info_.pic_width * info_.pic_height);
    for (std::size_t y = 0; y < info_.pic_height; ++y) {
      // The picture is a window into the coded frame, which can be larger, so rows count from
      // pic_y and columns from pic_x.
      ConvertRow(info_.pic_y + y, &bitmap.pixels[4 * y * info_.pic_width]);
    }
    return bitmap;
  }

 private:
  struct Plane {
    int width;
    /// 1 where the plane has half the resolution.
    int shiftX;
    int shiftY;
    std::vector<std::uint8_t> samples;

    const std::uint8_t* Row(std::size_t y) const { return &samples[(y >> shiftY) * width]; }
  };

  /// ITU-R BT.601, in 256ths.
  void ConvertRow(std::size_t y, std::uint8_t* rgba) const {
    // Strong colours can leave the range of a byte, so the value is clamped after the division by
    // 256.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
    const std::uint8_t* lumas = planes_[0].Row(y);
    const std::uint8_t* blues = planes_[1].Row(y);
    const std::uint8_t* reds = planes_[2].Row(y);
    // Both colour planes share one subsampling, so one shift serves for the two.
    const int shift = planes_[1].shiftX;
    for (unsigned x = info_.pic_x, end = x + info_.pic_width; x < end; ++x, rgba += 4) {
      // The 128 is half of 256, so that the later shift rounds. With neutral colour, luma 16 gives
      // 128 >> 8 = 0, and 235 gives 65390 >> 8 = 255.
      const int luma = 298 * (lumas[x] - 16) + 128;
      const int blue = blues[x >> shift] - 128;
      const int red = reds[x >> shift] - 128;
      rgba[0] = byte(luma + 409 * red);
      rgba[1] = byte(luma - 100 * blue - 208 * red);
      rgba[2] = byte(luma + 516 * blue);
      rgba[3] = 255;
    }
  }

  th_info info_;
  Plane planes_[3];
};

class TheoraStream final : public IVideoStream {
 public:
  explicit TheoraStream(const std::string& file)
      : packets_(ReadOggPackets(Service<Assets>().ReadBytes(file))) {
    if (FrameCount() > 0) ReadHeaders();
    // A missing decoder stands for each kind of failure: too few packets, a bad header or a setup
    // that the library refuses.
    if (!decoder_) throw AssetError(file, "it is not a Theora video");
  }

  float Length() const override { return static_cast<float>(FrameCount()) / FrameRate(); }
  Vec2 Size() const override { return {info_.pic_width, info_.pic_height}; }

  std::shared_ptr<const IBitmapSource> FrameAt(float seconds) override {
    // At 25 frames a second, second 2 is frame 50, in packet 53. Times outside the video give its
    // first or last frame.
    const int wanted = HeaderCount + std::clamp(static_cast<int>(seconds * FrameRate()), 0, FrameCount() - 1);
    // A frame that repeats the one before, or is damaged, leaves the picture as it is.
    while (nextPacket_ <= wanted) {
      const ogg_packet packet = TakePacket();
      // Frames build on earlier ones, so none between may be skipped. For a time before the last
      // one asked for, the loop does nothing and the current picture stays.
      if (th_decode_packetin(decoder_.get(), &packet, nullptr) == 0) frame_.reset();
    }
    if (!frame_) {
      th_ycbcr_buffer planes;
      th_decode_ycbcr_out(decoder_.get(), planes);
      frame_ = std::make_shared<Frame>(planes, info_);
    }
    return frame_;
  }

 private:
  int FrameCount() const { return static_cast<int>(packets_.size()) - HeaderCount; }
  float FrameRate() const {
    return static_cast<float>(info_.fps_numerator) / static_cast<float>(info_.fps_denominator);
  }

  // The result points into the stored bytes, so they must stay put while it is used. The first
  // packet has to be marked as such, or the library does not accept it as the identification
  // header.
  ogg_packet TakePacket() {
    const bool isFirst = nextPacket_ == 0;
    Packet& bytes = packets_[nextPacket_++];
    return {.packet = bytes.data(), .bytes = std::ssize(bytes), .b_o_s = isFirst ? 1 : 0};
  }

  void ReadHeaders() {
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info_);
    th_comment_init(&comment);
    // The guard holds the setup by reference, so it frees whatever the header calls have allocated
    // by then, on an early return as well.
    const ScopeGuard cleanUp([&] {
      th_comment_clear(&comment);
      th_setup_free(setup);
    });
    while (nextPacket_ < HeaderCount) {
      ogg_packet packet = TakePacket();
      // Zero means a frame came where a header was due, and a negative result is an error. Either
      // way no decoder is made.
      if (th_decode_headerin(&info_, &comment, &setup, &packet) <= 0) return;
    }
    decoder_.reset(th_decode_alloc(&info_, setup));
  }

  std::vector<Packet> packets_;
  int nextPacket_ = 0;
  th_info info_{};
  std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder_{nullptr, th_decode_free};
  std::shared_ptr<const Frame> frame_;
};

}  // namespace

std::unique_ptr<IVideoStream> TheoraDecoder::Open(const VideoClip& clip) {
  return std::make_unique<TheoraStream>(clip.File());
}

}  // namespace Platform
