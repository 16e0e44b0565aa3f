// The desktop host starts the game through its renderer-init entry: the boot scene shows, and
// after a lost GL context (F8) the reload screen finishes and uncovers it again.
#include "engine/Image.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

// The boot scene is black while the host plays the logo splash.
constexpr std::array<int, 3> kBootColour{0, 0, 0};

std::array<int, 3> cornerPixel(const std::string& png) {
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Image image;
    if (!image.initWithImageData(bytes, png)) return {-1, -1, -1};
    const uint8_t* p = image.data().data();
    return {p[0], p[1], p[2]};
}

int runGame(const testsupport::TempDir& dir, const std::string& extra, const std::string& shot) {
    const std::string command = std::string("'") + KORVATH_DESKTOP_HOST + "' --size 1024x768 --frames 40 --screenshot '" +
                                shot + "' --data '" + dir.path() + "data' " + extra + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(GameBootScreenshot, BootSceneShowsAndComesBackAfterALostContext) {
    testsupport::TempDir dir;
    for (const std::string extra : {"", "--input 10:f8"}) {
        SCOPED_TRACE(extra);
        const std::string shot = dir.path() + "boot.png";
        ASSERT_EQ(runGame(dir, extra, shot), 0);
        EXPECT_EQ(cornerPixel(shot), kBootColour);
    }
}
