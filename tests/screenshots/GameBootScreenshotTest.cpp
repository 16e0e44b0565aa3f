// The desktop host starts the game through its renderer-init entry: the boot scene shows, and
// after a lost GL context (F8) the reload screen finishes and uncovers it again; started by hand it
// finds its content pack or says what to pass.
#include "engine/Image.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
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

// `environment`: what `env` changes for the run ("-u KORVATH_RESOURCES": as a player starts it by hand).
int runGame(const testsupport::TempDir& dir, const std::string& extra, const std::string& shot,
            const std::string& environment = "", const std::string& errors = "/dev/null") {
    const std::string command = "env " + environment + " '" + KORVATH_DESKTOP_HOST + "' --size 1024x768 --frames 40 --screenshot '" +
                                shot + "' --data '" + dir.path() + "data' " + extra + " >/dev/null 2>'" + errors + "'";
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

TEST(GameBootScreenshot, TheProgramStartedByHandFindsItsBuildsContentPackOrStopsWithOneLine) {
    testsupport::TempDir dir;
    // Started straight from the build, without the preset's $KORVATH_RESOURCES: no resource is missing.
    const std::string shot = dir.path() + "boot.png";
    EXPECT_EQ(runGame(dir, "", shot, "-u KORVATH_RESOURCES"), 0);
    EXPECT_EQ(cornerPixel(shot), kBootColour);
    // A folder without the pack: one line on what to pass, and nothing written.
    testsupport::TempDir emptyDir;
    const std::string errors = dir.path() + "errors.txt";
    EXPECT_EQ(runGame(emptyDir, "--resources '" + emptyDir.path() + "'", emptyDir.path() + "none.png", "", errors), 2);
    std::ifstream in(errors);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("pass --resources DIR"), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(emptyDir.path() + "data")) << "the profile was written";
}
