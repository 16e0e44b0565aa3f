// Taking and reading the screenshots of the widget tests: a PNG as pixels addressed bottom-left
// based (as in the design space), a colour comparison with a tolerance, and a shot program run.
#pragma once

#include "engine/Image.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace widgetshots {

using RGBA = std::array<int, 4>;

class Picture {
public:
    bool load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::Image image;
        if (!image.initWithImageData(png, path)) return false;
        m_pixels = image.data();
        m_width = image.width();
        m_height = image.height();
        return true;
    }
    RGBA at(int x, int y) const {
        const uint8_t* p = m_pixels.data() + (std::size_t(m_height - 1 - y) * m_width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    int width() const { return m_width; }

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0, m_height = 0;
};

// The colour channels (not alpha) each within the tolerance.
inline bool near(RGBA a, RGBA b, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

inline std::string describe(RGBA c) {
    return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + ")";
}

// A picture of the content pack, by its file name below the resource root.
inline Picture resourcePicture(const std::string& file) {
    Picture picture;
    picture.load(std::string(KORVATH_RESOURCE_ROOT) + "/" + file);
    return picture;
}

// Runs a shot program for 20 frames at 1024 x 768 with its own arguments, writing `out` (copied to
// $KORVATH_KEEP_SHOTS when set) and loading it into `shot`; 0 when that all worked.
inline int runShot(const std::string& program, const std::string& arguments, const std::string& out,
                   const std::string& dataFolder, Picture& shot) {
    const std::string command = "'" + program + "' " + arguments + " --size 1024x768 --frames 20 --screenshot '" + out +
                                "' --data '" + dataFolder + "' --resources '" + KORVATH_RESOURCE_ROOT + "'";
    const int status = std::system(command.c_str());
    if (const char* keep = std::getenv("KORVATH_KEEP_SHOTS")) std::system(("cp '" + out + "' '" + keep + "'").c_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return code == 0 && shot.load(out) && shot.width() == 1024 ? 0 : (code ? code : 1);
}

}  // namespace widgetshots
