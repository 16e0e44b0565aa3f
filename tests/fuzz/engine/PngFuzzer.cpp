// Arbitrary bytes as a PNG: decoding refuses or yields exactly width x height premultiplied
// pixels; the header reader never reads past the data.
#include "engine/Image.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    int width = 0, height = 0;
    (void)engine::Image::readPngSize(bytes, width, height);
    engine::Image image;
    if (image.initWithImageData(bytes, "fuzz.png")) {
        const std::size_t expected = std::size_t(image.width()) * std::size_t(image.height()) * 4;
        if (image.width() < 1 || image.height() < 1 || image.width() > engine::Image::kMaxSide ||
            image.height() > engine::Image::kMaxSide || image.data().size() != expected) {
            std::abort();
        }
        // Premultiplied: no colour channel above its alpha.
        for (std::size_t i = 0; i < expected; i += 4) {
            const auto& p = image.data();
            if (p[i] > p[i + 3] || p[i + 1] > p[i + 3] || p[i + 2] > p[i + 3]) std::abort();
        }
    }
    return 0;
}
