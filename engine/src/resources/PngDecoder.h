// PNG decoding without an Image: plain data that any thread may make and hand over.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedPng {
    std::vector<uint8_t> rgba;  // premultiplied, top row first
    int width = 0;
    int height = 0;
};

// False (with a log naming `what`) for corrupt data or a side over Image::kMaxSide.
bool decodePng(std::span<const uint8_t> png, std::string_view what, DecodedPng& out);

}  // namespace engine
