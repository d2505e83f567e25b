/*
 * Turns each frame into one plane of brightness and two of colour, has Theora compress them, and
 * packs the resulting packets into Ogg pages that are gathered in `file_`. The constructor writes
 * the headers, which must precede all frames. `Finish` comes once, after the last `Add`, since it
 * closes the stream.
 */
#include "film/VideoEncoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Film {
namespace {

/// How one plane is made from red, green and blue, after ITU-R BT.601.
struct Recipe {
  glm::vec3 weights;
  float offset;
  /// A sample covers a square of this many pixels a side.
  int side;
};

// In the order Y, Cb, Cr, as Theora expects the planes. White gives 255 * 0.8588 + 16 = 235 in the
// first. The weights of the other two add up to zero, so every grey gives 128 there.
constexpr std::array<Recipe, 3> Recipes{{{{0.2568F, 0.5041F, 0.0979F}, 16, 1},
                                         {{-0.1482F, -0.2910F, 0.4392F}, 128, 2},
                                         {{0.4392F, -0.3678F, -0.0714F}, 128, 2}}};

/// A Theora frame is made of blocks of 16 pixels. The picture lies in its middle.
th_info InfoFor(VideoEncoder::Format format) {
  // Rounds up to whole blocks: 540 becomes 555 / 16 * 16 = 544.
  const auto inBlocks = [](int pixels) { return (pixels + 15) / 16 * 16; };
  th_info info;
  th_info_init(&info);
  info.pic_width = format.width;
  info.pic_height = format.height;
  info.frame_width = inBlocks(format.width);
  info.frame_height = inBlocks(format.height);
  // Half the margin, rounded down to an even number, so that the picture starts on a whole colour
  // sample, which is two pixels wide. A margin of 4 gives 2, and one of 10 gives 4.
  info.pic_x = (info.frame_width - info.pic_width) / 4 * 2;
  info.pic_y = (info.frame_height - info.pic_height) / 4 * 2;
  info.fps_numerator = format.framesPerSecond;
  info.fps_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = format.quality;
  // The game never seeks, so key frames can be rare.
  info.keyframe_granule_shift = 9;
  return info;
}

std::vector<unsigned char> Plane(const Recipe& recipe, std::span<const std::uint32_t> pixels,
                                 const th_info& info) {
  const auto colorAt = [&](int x, int y) {
    // Moves from the frame to the picture and then clamps, so the margin repeats the nearest edge
    // pixel and nothing outside the span is read.
    x = std::clamp<int>(x - static_cast<int>(info.pic_x), 0, static_cast<int>(info.pic_width) - 1);
    y = std::clamp<int>(y - static_cast<int>(info.pic_y), 0, static_cast<int>(info.pic_height) - 1);
    const std::uint32_t pixel = pixels[y * info.pic_width + x];
    return glm::vec3((pixel >> 16U) & 255U, (pixel >> 8U) & 255U, pixel & 255U);
  };
  std::vector<unsigned char> samples;
  // With a side of 1 this is 0, and the same pixel is added four times, which the division by 4
  // undoes. With a side of 2 the four are different pixels.
  const int last = recipe.side - 1;
  for (int y = 0; y < static_cast<int>(info.frame_height); y += recipe.side) {
    for (int x = 0; x < static_cast<int>(info.frame_width); x += recipe.side) {
      const glm::vec3 sum =
          colorAt(x, y) + colorAt(x + last, y) + colorAt(x, y + last) + colorAt(x + last, y + last);
      samples.push_back(std::lround(recipe.offset + glm::dot(recipe.weights, sum / 4.F)));
    }
  }
  return samples;
}

}  // namespace

// `info_` is declared before `encoder_` and so is ready when the encoder is made from it.
VideoEncoder::VideoEncoder(Format format)
    : info_(InfoFor(format)), encoder_(th_encode_alloc(&info_), th_encode_free) {
  if (!encoder_) throw std::invalid_argument("Theora cannot encode such a video");
  ogg_stream_init(&stream_, 1);
  th_comment comment{};
  // Each call hands out one header packet, until 0 says that there are no more.
  for (ogg_packet packet; th_encode_flushheader(encoder_.get(), &comment, &packet) > 0;) {
    ogg_stream_packetin(&stream_, &packet);
  }
  // Flushing ends the page here, as the first frame must begin on a new one.
  TakePages(ogg_stream_flush);
}

void VideoEncoder::Add(std::span<const std::uint32_t> pixels) {
  // Takes the packets of the frame before this one. The newest frame stays in the encoder, so that
  // `Finish` still has a packet to mark as the last.
  TakePackets(false);
  std::array<std::vector<unsigned char>, 3> samples;
  th_ycbcr_buffer planes;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = Plane(Recipes[i], pixels, info_);
    const int width = static_cast<int>(info_.frame_width) / Recipes[i].side;
    // The planes only point to the samples, which must therefore live until the encoder has read
    // them. Rows follow each other without gaps, so the stride equals the width.
    planes[i] = {width, static_cast<int>(info_.frame_height) / Recipes[i].side, width, samples[i].data()};
  }
  if (th_encode_ycbcr_in(encoder_.get(), planes) != 0) throw std::runtime_error("Cannot encode a frame");
}

std::string VideoEncoder::Finish() {
  TakePackets(true);
  TakePages(ogg_stream_flush);
  return file_;
}

void VideoEncoder::TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
  // `ogg_stream_pageout` gives a page only when enough data has gathered, while `ogg_stream_flush`
  // also gives a partly filled one. The page points into the stream's own memory, so it is copied
  // before the next call.
  for (ogg_page page; next(&stream_, &page) != 0;) {
    file_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
  }
}

void VideoEncoder::TakePackets(bool areLast) {
  for (ogg_packet packet; th_encode_packetout(encoder_.get(), areLast ? 1 : 0, &packet) > 0;) {
    ogg_stream_packetin(&stream_, &packet);
  }
  TakePages(ogg_stream_pageout);
}

}  // namespace Film
