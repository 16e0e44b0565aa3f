// A decoded picture in memory: premultiplied RGBA8, top row first. Reads and writes PNG
// (libpng) from files, bytes or raw pixels; corrupt data or a side over 8192 px fails with a log.
#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Image : public Ref {
public:
    static constexpr int kMaxSide = 8192;

    // A resource name or a path under the resource or writable folder.
    bool initWithImageFile(std::string_view nameOrPath);
    // PNG bytes; `what` names the source in log lines.
    bool initWithImageData(std::span<const uint8_t> png, std::string_view what = "image data");
    // Tightly packed RGBA8888 pixels, top row first; straight alpha unless `premultiplied`.
    bool initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied = true);
    // Premultiplied pixels handed over whole (width * height * 4 bytes).
    bool initWithPixels(std::vector<uint8_t> rgba, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Premultiplied RGBA8, width * height * 4 bytes.
    const std::vector<uint8_t>& data() const { return m_pixels; }

    // PNG with straight alpha (the file convention); empty on failure.
    std::vector<uint8_t> encodePng() const;
    // Writes a PNG atomically to an absolute path.
    bool saveToFile(const std::string& path) const;

    // Width and height from a PNG header alone (no decoding); false when it is not a PNG.
    static bool readPngSize(std::span<const uint8_t> png, int& width, int& height);

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine
