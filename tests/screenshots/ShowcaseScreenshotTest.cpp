// Runs the desktop host on the virtual display and checks pixels of the showcase at the places
// its layout names (design = window pixels at 1024x768).
#include "engine/Image.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {
using RGBA = std::array<int, 4>;

// One decoded shot of the host's window. Call at() only after load() has returned true: before
// that the image has no pixels to index.
class Screenshot {
public:
    // Reads the whole file and decodes it, then insists on exactly 1024x768, because at() flips
    // rows with the fixed height 768 and the tests name absolute points.
    bool load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return m_image.initWithImageData(png, path) && m_image.width() == 1024 && m_image.height() == 768;
    }
    // Design point, origin bottom left.
    RGBA at(float x, float y) const {
        // Image rows run downwards while design points run upwards, so y 0 is row 767 and y 600 is
        // row 167. The result is used unchecked as an index with four bytes per pixel, so x must
        // stay within 0 to 1023 and y within 0 to 767.
        int px = int(x), py = 768 - 1 - int(y);
        const uint8_t* p = m_image.data().data() + (std::size_t(py) * m_image.width() + px) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    const engine::Image& image() const { return m_image; }

private:
    engine::Image m_image;
};

// Compares red, green and blue only; alpha is ignored. The tolerance is inclusive and applies per
// channel: with the default 2, an expected 128 accepts 126 to 130.
bool near(RGBA a, RGBA b, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

std::string describe(RGBA c) {
    return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + ")";
}

class ShowcaseScreenshot : public ::testing::Test {
protected:
    // Runs the host for `frames` frames with extra arguments; the exit status.
    int run(int frames, const std::string& extra, Screenshot& shot, const std::string& name = "shot.png") {
        // Runs within one test share this folder and its data, so a test that takes two shots
        // passes a different name for each.
        std::string out = dir.path() + name;
        std::string command = std::string("'") + KORVATH_DESKTOP_HOST + "' --showcase --size 1024x768 --frames " +
                              std::to_string(frames) + " --screenshot '" + out + "' --data '" + dir.path() +
                              "data' " + extra;
        int status = std::system(command.c_str());
        // A command that did not exit normally becomes -1, which the next line turns into a
        // failure status.
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Gives 0 only when the host succeeded and its shot also loaded. Otherwise max() keeps the
        // result nonzero: a host status of 2 stays 2, while -1, or 0 with an unusable picture,
        // becomes 1.
        return code == 0 && shot.load(out) ? 0 : std::max(code, 1);
    }

    testsupport::TempDir dir;
};

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr RGBA kBar{80, 220, 120, 255}, kButton{40, 90, 230, 255}, kButtonSelected{250, 150, 30, 255};
}  // namespace

TEST_F(ShowcaseScreenshot, SpritesFromTheSheetKeepTheirColoursAndOrientation) {
    Screenshot shot;
    ASSERT_EQ(run(40, "", shot), 0);
    struct Case { const char* what; float x, y; RGBA colour; };
    // The rotated and flipped frames are probed 6 points above and 6 below y 600. The flipped one
    // expects the same two colours swapped, so a frame drawn the wrong way up fails even though
    // its colours are right.
    const Case cases[] = {
        {"red", 100, 600, kRed},
        {"green", 180, 600, kGreen},
        {"rotated frame, top", 260, 606, kYellow},
        {"rotated frame, bottom", 260, 594, kBlue},
        {"flipped, top", 340, 606, kBlue},
        {"flipped, bottom", 340, 594, kYellow},
        {"tinted", 420, 600, {0, 128, 0, 255}},
        {"render texture, left sprite", 810, 560, kGreen},
        {"render texture, right sprite top", 885, 568, kYellow},
        {"render texture, right sprite bottom", 885, 552, kBlue},
        {"render texture, clear colour", 775, 605, {26, 89, 102, 255}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(shot.at(c.x, c.y), c.colour)) << c.what << ": " << describe(shot.at(c.x, c.y));
}

TEST_F(ShowcaseScreenshot, CjkLabelDrawsInkInsideItsBox) {
    Screenshot shot;
    ASSERT_EQ(run(40, "", shot), 0);
    // The four CJK characters fill the left part of the label centred at (512, 480).
    int ink = 0, outside = 0;
    // Counts pixels whose red exceeds 160 in a box of 155 by 36, which is 5580 pixels; more than
    // 800 of them must be bright.
    for (int y = 462; y < 498; ++y)
        for (int x = 360; x < 515; ++x) ink += shot.at(float(x), float(y))[0] > 160;
    // The control strip starts 22 points above the first box and must hold no bright pixel.
    // Without it, a light background would pass as ink.
    for (int y = 520; y < 560; ++y)
        for (int x = 360; x < 515; ++x) outside += shot.at(float(x), float(y))[0] > 160;
    EXPECT_GT(ink, 800);
    EXPECT_EQ(outside, 0);
}

TEST_F(ShowcaseScreenshot, MenuShowsTheSelectedImageWhilePressed) {
    Screenshot idle, pressed;
    ASSERT_EQ(run(40, "", idle, "idle.png"), 0);
    // The button goes down at frame 30 and no release follows, so it is still held when the shot
    // is taken after 40 frames. Input counts y from the top: 438 there is about 330 in design
    // points, near the sampled y of 340.
    ASSERT_EQ(run(40, "--input 30:down:512,438", pressed, "pressed.png"), 0);
    EXPECT_TRUE(near(idle.at(465, 340), kButton)) << describe(idle.at(465, 340));
    EXPECT_TRUE(near(pressed.at(465, 340), kButtonSelected)) << describe(pressed.at(465, 340));
}

TEST_F(ShowcaseScreenshot, ProgressBarAt37PercentFills37PercentOfItsWidth) {
    Screenshot shot;
    ASSERT_EQ(run(60, "", shot), 0);
    int first = -1, filled = 0;
    // Scans one row from 400 to 624, a little past both ends of the full bar (412 to 611), so a
    // fill that starts too early or runs too far is noticed as well.
    for (int x = 400; x < 625; ++x) {
        if (!near(shot.at(float(x), 220), kBar, 4)) continue;
        if (first < 0) first = x;
        ++filled;
    }
    EXPECT_EQ(first, 412);
    EXPECT_NEAR(filled, 74, 1);  // 37 % of 200
}

TEST_F(ShowcaseScreenshot, PixelsSurviveALostContext) {
    Screenshot before, after;
    ASSERT_EQ(run(60, "", before, "before.png"), 0);
    // Both runs last 60 frames, so anything that moves stands at the same point in each shot. The
    // key at frame 30 leaves half the run for drawing after the context is lost.
    ASSERT_EQ(run(60, "--input 30:f8", after, "after.png"), 0);
    ASSERT_EQ(before.image().data().size(), after.image().data().size());
    // No tolerance here: every byte, alpha included, must match.
    EXPECT_TRUE(before.image().data() == after.image().data());
}

TEST(DesktopHostCommandLine, RefusesBadArgumentsAndExplainsItself) {
    struct Case { const char* arguments; int status; };
    // Status 2 is expected for a malformed size, a frame count of zero, an unknown input kind, an
    // input without its point and an unknown option; asking for help is a success. A host that
    // crashes matches neither status.
    const Case cases[] = {
        {"--help", 0},
        {"--size 12", 2},
        {"--size 800x", 2},
        {"--frames 0", 2},
        {"--input 3:jump:1,2", 2},
        {"--input 3:down", 2},
        {"--bogus 1", 2},
    };
    for (const Case& c : cases) {
        std::string command = std::string("'") + KORVATH_DESKTOP_HOST + "' " + c.arguments + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status) << c.arguments;
    }
}
