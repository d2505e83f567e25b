/*
 * Gives libogg the whole file at once, then passes its pages to one logical stream and copies out
 * each packet as it becomes complete.
 */
#include "Platform/Video/OggPackets.h"

#include <algorithm>

#include <ogg/ogg.h>

#include "Engine/Core/ScopeGuard.h"

namespace Platform {

std::vector<Packet> ReadOggPackets(std::string_view file) {
  ogg_sync_state pages;
  ogg_sync_init(&pages);
  const Engine::ScopeGuard freePages([&] { ogg_sync_clear(&pages); });
  std::ranges::copy(file, ogg_sync_buffer(&pages, std::ssize(file)));
  ogg_sync_wrote(&pages, std::ssize(file));

  ogg_page page;
  // Without a first page there is no serial number to set the stream up with, so the result is
  // empty.
  if (ogg_sync_pageout(&pages, &page) != 1) return {};
  ogg_stream_state stream;
  ogg_stream_init(&stream, ogg_page_serialno(&page));
  const Engine::ScopeGuard freeStream([&] { ogg_stream_clear(&stream); });

  std::vector<Packet> packets;
  do {
    // The stream refuses pages with another serial number, which keeps other tracks out.
    ogg_stream_pagein(&stream, &page);
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
      // The packet points into the stream's own buffer, which the next page may overwrite, hence
      // the copy.
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  } while (ogg_sync_pageout(&pages, &page) == 1);
  return packets;
}

}  // namespace Platform
