#pragma once

#include <string_view>
#include <vector>

namespace Platform {

using Packet = std::vector<unsigned char>;

/// The packets of the first stream in an Ogg file, as far as it can be read.
std::vector<Packet> ReadOggPackets(std::string_view file);

}  // namespace Platform
