// The manifest reader: names, file names, frame names, and the malformed entries it refuses.
#include "Manifest.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

const char* kPicture = R"({"name": "ui/ok", "size": [100, 40], "look": "button", "text": "确定", "colour": "#336699"})";
const char* kSheet = R"({"sheet": "role/p101", "figure": {"side": "player", "body": "soldier", "weapon": "blade", "colour": "#4a78c8"},
  "animations": [{"name": "p101_idle", "frames": 6, "size": [160, 160], "anchor": [80, 148], "motion": "idle"}]})";

std::string doc(const std::string& pictures, const std::string& sheets = "", const std::string& sounds = "") {
    return "{\"pictures\": [" + pictures + "], \"sheets\": [" + sheets + "], \"sounds\": [" + sounds + "]}";
}

TEST(ManifestTest, ReadsPicturesAndSheets) {
    const Manifest m = Manifest::parse(doc(kPicture, kSheet));
    ASSERT_EQ(m.pictures.size(), 1u);
    EXPECT_EQ(m.pictures[0].width, 100);
    EXPECT_EQ(m.pictures[0].text, "确定");
    EXPECT_EQ(m.pictures[0].colour, (Colour{0x33, 0x66, 0x99, 255}));
    ASSERT_EQ(m.sheets.size(), 1u);
    EXPECT_EQ(m.sheets[0].pngFile(), "role/p101.png");
    EXPECT_EQ(m.sheets[0].plistFile(), "role/p101.plist");
    const Animation& a = m.sheets[0].animations[0];
    EXPECT_EQ(a.frameName(0), "p101_idle0000");
    EXPECT_EQ(a.frameName(12), "p101_idle0012");
    EXPECT_EQ(m.findAnimation("p101_idle"), &a);
    EXPECT_EQ(m.findAnimation("p101_run"), nullptr);
}

TEST(ManifestTest, FileNamesKeepWholeNamesAndAppendPngOtherwise) {
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {{"townUI/start", "townUI/start.png"}, {"alphaBg.png", "alphaBg.png"},
                 {"weixin1.jpg", "weixin1.jpg"}, {"WeiBoUI/btn@2x.png", "WeiBoUI/btn@2x.png"}, {"sign/1", "sign/1.png"}};
    for (const Case& c : cases) {
        Picture p;
        p.name = c.name;
        EXPECT_EQ(p.file(), c.file) << c.name;
    }
}

TEST(ManifestTest, RefusesMalformedEntriesNamingThem) {
    struct Case {
        std::string json;
        const char* mention;
    } cases[] = {
        {doc(R"({"name": "a", "look": "button", "colour": "#000000"})"), "size"},
        {doc(R"({"name": "a", "size": [0, 4], "look": "button"})"), "positive"},
        {doc(R"({"name": "a", "size": [4, 4], "look": "button", "colour": "red"})"), "colour"},
        {doc("", R"({"sheet": "s", "animations": [{"name": "x", "frames": 0, "size": [8, 8], "anchor": [4, 4], "effect": "spark"}]})"), "frame"},
        {doc("", R"({"sheet": "s", "animations": [{"name": "x", "frames": 2, "size": [8, 8], "anchor": [9, 4], "effect": "spark"}]})"), "anchor"},
        {doc("", R"({"sheet": "s", "animations": [{"name": "x", "frames": 2, "size": [8, 8], "anchor": [4, 4]}]})"), "motion"},
        {doc("", R"({"sheet": "s", "animations": [{"name": "x", "frames": 2, "size": [8, 8], "anchor": [4, 4], "motion": "idle"}]})"), "figure"},
        {doc(std::string(kPicture) + "," + kPicture), "twice"},
        {doc("", std::string(kSheet) + "," + kSheet), "twice"},
        {doc("", "", R"({"id": 1, "file": "sound/a.wav", "recipe": {"wave": "sine", "freq": [400, 200], "seconds": 3}})"), "seconds"},
        {doc("", "", R"({"id": 1, "file": "sound/a.wav", "recipe": {"wave": "sine", "seconds": 1}})"), "freq"},
        {"{\"pictures\": [", "manifest"},
    };
    for (const Case& c : cases) {
        try {
            Manifest::parse(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace artgen
