// What the screenshot suites share: a PNG read as pixels addressed bottom-left based (as the
// design space is), colour comparisons, and a run of a program that writes a shot.
#pragma once

#include "engine/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace testsupport {

// `Channels` 3 reads colours, 4 colours and alpha.
template <std::size_t Channels>
class ShotPicture {
public:
    using Colour = std::array<int, Channels>;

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
    Colour at(int x, int y) const {
        const uint8_t* p = m_pixels.data() + (std::size_t(m_height - 1 - y) * m_width + x) * 4;
        Colour c{};
        for (std::size_t i = 0; i < Channels; ++i) c[i] = p[i];
        return c;
    }
    int alphaAt(int x, int y) const { return m_pixels[(std::size_t(m_height - 1 - y) * m_width + x) * 4 + 3]; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Distinct colours along a row, a rough measure of how much is drawn there.
    int coloursOnRow(int y) const {
        std::vector<Colour> seen;
        for (int x = 0; x < m_width; x += 4) {
            const Colour c = at(x, y);
            bool known = false;
            for (const Colour& s : seen)
                known |= std::abs(s[0] - c[0]) + std::abs(s[1] - c[1]) + std::abs(s[2] - c[2]) < 24;
            if (!known) seen.push_back(c);
        }
        return int(seen.size());
    }
    // Colours seen on a coarse grid, each channel in steps of 16: a blank or one-colour screen has few.
    std::size_t colourCount() const {
        std::set<int> colours;
        for (int y = 0; y < m_height; y += 8)
            for (int x = 0; x < m_width; x += 8) {
                const Colour c = at(x, y);
                colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | c[2] / 16);
            }
        return colours.size();
    }
    // Share of grid points whose colour moved by more than a little.
    double changedShare(const ShotPicture& other) const {
        int changed = 0, all = 0;
        for (int y = 0; y < m_height; y += 8)
            for (int x = 0; x < m_width; x += 8, ++all) {
                const Colour a = at(x, y), b = other.at(x, y);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 48) ++changed;
            }
        return all ? double(changed) / all : 0;
    }

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0, m_height = 0;
};

// The colour channels (not alpha) each within the tolerance.
template <std::size_t Channels>
bool nearColour(const std::array<int, Channels>& a, const std::array<int, Channels>& b, int tolerance) {
    for (std::size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// "r,g,b", for a failure message.
template <std::size_t Channels>
std::string colourText(const std::array<int, Channels>& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// A run of a program that shows the game at 1024 x 768 and writes a screenshot after its frames.
struct ShotRun {
    std::string program;
    std::string arguments;  // the program's own, before the common ones
    int frames = 20;
    std::string screenshot;
    std::string dataFolder;
    std::string resources;  // "" = the program's own default
    std::string input;      // scripted input, after the common arguments
    std::string log;        // where its output goes ("" = the test's own)
};

// The program's exit code (-1 when it did not exit).
inline int runShotProgram(const ShotRun& run) {
    std::string command = "'" + run.program + "' " + (run.arguments.empty() ? "" : run.arguments + " ") +
                          "--size 1024x768 --frames " + std::to_string(run.frames) + " --screenshot '" +
                          run.screenshot + "' --data '" + run.dataFolder + "'";
    if (!run.resources.empty()) command += " --resources '" + run.resources + "'";
    command += " " + run.input;
    if (!run.log.empty()) command += " > '" + run.log + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program, copies the shot to $KORVATH_KEEP_SHOTS when set and loads it into `shot`;
// 0 when it exited 0 (no resource missing) and wrote a full-size shot.
template <std::size_t Channels>
int shoot(const ShotRun& run, ShotPicture<Channels>& shot) {
    const int code = runShotProgram(run);
    if (const char* keep = std::getenv("KORVATH_KEEP_SHOTS"))
        std::system(("cp '" + run.screenshot + "' '" + keep + "'").c_str());
    return code == 0 && shot.load(run.screenshot) && shot.width() == 1024 ? 0 : (code ? code : 1);
}

}  // namespace testsupport
