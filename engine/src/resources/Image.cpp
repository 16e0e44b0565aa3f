/*
 * Converts PNG files and raw buffers to premultiplied RGBA, four bytes per pixel, and encodes such
 * pixels back to PNG with straight alpha. The init methods assign members only once their input
 * has passed the checks, so a failed call leaves the previous picture in place. decodePng touches
 * no Image object, which lets PngDecodeWorker run it on its own thread.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "resources/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint8_t premultiply(uint8_t channel, uint8_t alpha) {
    // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 = 100.
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

bool sideAcceptable(long width, long height, std::string_view what) {
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
        // A string_view need not end in a zero byte, so its length is passed to the format.
        Log::warn("Image: %.*s is %ldx%ld; sides must be 1..%d", int(what.size()), what.data(), width,
                  height, Image::kMaxSide);
        return false;
    }
    return true;
}
}  // namespace

// Reads only the first 24 bytes: width starts at offset 16 and height at 20. The limits of
// sideAcceptable are not applied here, and on false the outputs are left untouched.
bool Image::readPngSize(std::span<const uint8_t> png, int& width, int& height) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (png.size() < 24 || std::memcmp(png.data(), kPngSignature, 8) != 0 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return false;
    width = static_cast<int>(readBigEndian32(png.data() + 16));
    height = static_cast<int>(readBigEndian32(png.data() + 20));
    return true;
}

bool Image::initWithImageFile(std::string_view nameOrPath) {
    FileData file = FileUtils::getInstance().getFileData(nameOrPath);
    if (!file.ok) return false;
    return initWithImageData(file.bytes, nameOrPath);
}

bool Image::initWithImageData(std::span<const uint8_t> png, std::string_view what) {
    DecodedPng decoded;
    if (!decodePng(png, what, decoded)) return false;
    m_width = decoded.width;
    m_height = decoded.height;
    m_pixels = std::move(decoded.rgba);
    return true;
}

bool decodePng(std::span<const uint8_t> png, std::string_view what, DecodedPng& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Log::warn("Image: cannot decode %.*s: %s", int(what.size()), what.data(), image.message);
        return false;
    }
    // Only the header has been read so far. Checking now means a file that claims huge sides is
    // refused before its pixel buffer is allocated.
    if (!sideAcceptable(image.width, image.height, what)) {
        // The read is abandoned halfway, so libpng's state has to be released by hand.
        png_image_free(&image);
        return false;
    }
    // libpng converts palette, grey and 16-bit pictures to this layout. It must be set before
    // PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::warn("Image: corrupt PNG %.*s: %s", int(what.size()), what.data(), image.message);
        png_image_free(&image);
        return false;
    }
    // Pictures are mostly opaque or clear: those pixels skip the arithmetic.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const uint8_t a = pixels[i + 3];
        if (a == 255) continue;
        if (a == 0) {
            // Gives the same result as the arithmetic: any colour times zero alpha is zero.
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) pixels[i + c] = premultiply(pixels[i + c], a);
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

// Copies the caller's buffer, which must hold width * height * 4 bytes; the length cannot be
// checked here.
bool Image::initWithRawData(const uint8_t* rgba, int width, int height, bool premultiplied) {
    if (!rgba || !sideAcceptable(width, height, "raw data")) return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(rgba, rgba + std::size_t(width) * height * 4);
    if (!premultiplied) {
        for (std::size_t i = 0; i < m_pixels.size(); i += 4)
            for (int c = 0; c < 3; ++c) m_pixels[i + c] = premultiply(m_pixels[i + c], m_pixels[i + 3]);
    }
    return true;
}

// Takes over the vector and stores the values unchanged, so they must already be premultiplied.
bool Image::initWithPixels(std::vector<uint8_t> rgba, int width, int height) {
    if (!sideAcceptable(width, height, "pixels")) return false;
    if (rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        Log::warn("Image: %zu bytes of pixels for %dx%d", rgba.size(), width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    return true;
}

std::vector<uint8_t> Image::encodePng() const {
    if (m_pixels.empty()) return {};
    std::vector<uint8_t> straight(m_pixels);
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        uint8_t a = straight[i + 3];
        // Skipping zero alpha also avoids dividing by zero below.
        if (a == 0 || a == 255) continue;
        // Reverses premultiply as far as rounding allows: 100 at alpha 128 gives 25564 / 128 =
        // 199, where the source may have been 200. The cap matters when a channel exceeds its
        // alpha: 200 at alpha 100 would give 510.
        for (int c = 0; c < 3; ++c)
            straight[i + c] = static_cast<uint8_t>(std::min(255, (straight[i + c] * 255 + a / 2) / a));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the size needed; the second call writes the data.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, straight.data(), 0, nullptr)) {
        Log::warn("Image: cannot encode PNG: %s", image.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, straight.data(), 0, nullptr)) {
        Log::warn("Image: cannot encode PNG: %s", image.message);
        return {};
    }
    // The second call sets size to the bytes really written.
    out.resize(size);
    return out;
}

bool Image::saveToFile(const std::string& path) const {
    std::vector<uint8_t> png = encodePng();
    // If encoding fails nothing is written, and a file already at the path is kept.
    return !png.empty() && FileUtils::writeFileAtomically(path, png.data(), png.size());
}

}  // namespace engine
