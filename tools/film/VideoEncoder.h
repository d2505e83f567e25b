#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <theora/theoraenc.h>

namespace Film {

/// Turns frames into the bytes of an Ogg Theora file.
class VideoEncoder final {
 public:
  struct Format {
    int width;
    int height;
    int framesPerSecond;
    /// From 0 to 63.
    int quality = 63;
  };

  explicit VideoEncoder(Format format);
  ~VideoEncoder() { ogg_stream_clear(&stream_); }

  /// Takes pixels as 0xRRGGBB, in rows from the top.
  void Add(std::span<const std::uint32_t> pixels);
  std::string Finish();

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*));
  void TakePackets(bool areLast);

  th_info info_;
  std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder_;
  ogg_stream_state stream_{};
  std::string file_;
};

}  // namespace Film
