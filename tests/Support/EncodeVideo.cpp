/*
 * Turns a list of colours into a Theora video in an Ogg stream, built in memory: first the codec's
 * header packets, then one encoded frame for each colour. Without colours, only the headers come
 * out.
 */
#include "Support/EncodeVideo.h"

#include <theora/theoraenc.h>

std::string EncodeVideo(const std::vector<YCbCr>& colors) {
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
      // The chroma planes are half as wide and high as the luma plane, but their stride stays 32
      // since all three lie in buffers of that row length.
      planes[i] = {i == 0 ? 32 : 16, i == 0 ? 32 : 16, 32, samples[i].data()};
    }
    th_encode_ycbcr_in(encoder, planes);
    while (th_encode_packetout(encoder, 0, &packet) > 0) ogg_stream_packetin(&stream, &packet);
  }
  std::string file;
  // Flushing also yields a last page that is only partly filled.
  for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
    file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
  }
  ogg_stream_clear(&stream);
  th_encode_free(encoder);
  return file;
}
