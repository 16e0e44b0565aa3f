// libpng glue for PngFile.h.
#include "PngFile.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace artgen {

namespace {

// Saves a canvas as an 8-bit PNG and loads PNG files back as RGBA. Both directions follow libpng's
// fixed sequence: create the structs, set the jump target, configure, transfer the rows, destroy
// the structs. libpng reports errors by jumping back to the setjmp call, so the cleanup for a
// failure stands there. Writing turns a failure into an exception, while reading turns it into an
// empty result.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

void writePng(const Canvas& canvas, const std::string& path, bool opaque) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers the failure of either create call, and the destroy function accepts a png
    // that is itself null.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng: out of memory");
    }
    const int w = canvas.width(), h = canvas.height();
    const int channels = opaque ? 3 : 4;
    // RGBA rows go to libpng as they are (it only reads them); opaque pictures drop alpha first.
    std::vector<png_byte> rgb;
    const png_byte* pixels = canvas.rgba().data();
    if (opaque) {
        rgb.resize(static_cast<size_t>(w) * h * 3);
        // The source advances four bytes and the target three, so pixel 2 moves from bytes 8-10 to
        // bytes 6-8.
        for (size_t i = 0, o = 0; o < rgb.size(); i += 4, o += 3) std::copy(pixels + i, pixels + i + 3, &rgb[o]);
        pixels = rgb.data();
    }
    std::vector<png_bytep> rowPointers(h);
    // The pointers refer into the canvas or into rgb, so both must stay unchanged until the image
    // is written. In an opaque picture 10 pixels wide, row 2 starts at byte 60.
    for (int y = 0; y < h; ++y) rowPointers[y] = const_cast<png_bytep>(pixels + static_cast<size_t>(y) * w * channels);
    // The row buffers are built before this point, so an error jump does not skip their
    // destructors.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.get());
    // Flat placeholder colours compress well even at a fast level; speed matters for the whole pack.
    png_set_compression_level(png, 3);
    // Rows of flat colour repeat, so the "up" filter alone does as well as trying all five.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, w, h, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

std::optional<Canvas> readPng(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    png_byte header[8];
    // A file shorter than eight bytes is treated like one with a wrong signature.
    if (std::fread(header, 1, 8, file.get()) != 8 || png_sig_cmp(header, 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    std::vector<png_byte> data;
    std::vector<png_bytep> rowPointers;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    // The signature check has already consumed eight bytes; without this call libpng would look
    // for the signature after them.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    // These four settings bring every colour type to four 8-bit channels: palettes and low-depth
    // greys expand, 16-bit samples shrink, grey becomes RGB, and pictures without alpha get 255.
    // The buffer size below relies on that.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Applies the settings above to the info struct, and has to come before the rows are read.
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    data.resize(static_cast<size_t>(w) * h * 4);
    rowPointers.resize(h);
    for (int y = 0; y < h; ++y) rowPointers[y] = &data[static_cast<size_t>(y) * w * 4];
    png_read_image(png, rowPointers.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return Canvas(w, h, std::move(data));
}

}  // namespace artgen
