#pragma once

#include <array>
#include <string>
#include <vector>

using YCbCr = std::array<unsigned char, 3>;

/// A clip of 28 by 28 pixels and two frames a second, each of one colour.
std::string EncodeVideo(const std::vector<YCbCr>& colors);
