// Texture pixel formats in memory: sizes and conversion from premultiplied RGBA8888.
#pragma once

#include "engine/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

int bytesPerPixel(PixelFormat format);
const char* pixelFormatName(PixelFormat format);

// RGBA4444 and RGB565 pack one native-endian uint16 per pixel, red in the high bits; each channel
// is rounded to the nearest level. RGB565 drops alpha. RGBA8888 is copied.
std::vector<uint8_t> convertFromRGBA8888(const uint8_t* rgba, std::size_t pixelCount, PixelFormat to);

}  // namespace engine
