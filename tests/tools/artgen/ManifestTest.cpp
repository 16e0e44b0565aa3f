// The manifest reader: names, file names, frame names, and the malformed entries it refuses.
#include "Manifest.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// Feeds small JSON texts to the manifest parser and checks either the values it returns or the
// message it throws. The two samples here are entries the parser accepts, and they serve again in
// the refusal test, where giving one twice must fail. The builders below wrap fragments into a
// picture and then into a whole document, so a case spells out little beyond the part it is about.
// Nothing is read from disk.
const char* kPicture = R"({"name": "ui/ok", "size": [100, 40], "look": "button", "text": "确定", "colour": "#336699"})";
const char* kSheet = R"({"sheet": "role/p101", "figure": {"side": "player", "body": "soldier", "weapon": "blade", "colour": "#4a78c8"},
  "animations": [{"name": "p101_idle", "frames": 6, "size": [160, 160], "anchor": [80, 148], "motion": "idle"}]})";

// A 100 x 40 board with the given contents.
std::string board(const std::string& contents) {
    // The contents are pasted between the brackets as they are, so the argument may hold several
    // objects separated by commas.
    return R"({"name": "ui/board", "size": [100, 40], "look": "panel", "colour": "#336699", "contents": [)" + contents + "]}";
}

// All three lists are present even when empty, so a case about one kind of entry need not mention
// the others.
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
    // The index is padded to four digits, so 12 becomes 0012 and not 00012.
    EXPECT_EQ(a.frameName(12), "p101_idle0012");
    // The result points into the manifest itself, not to a copy, so it must not outlive the
    // manifest. An unknown name gives null.
    EXPECT_EQ(m.findAnimation("p101_idle"), &a);
    EXPECT_EQ(m.findAnimation("p101_run"), nullptr);
}

TEST(ManifestTest, ReadsTheContentsPaintedOnAPicture) {
    const Manifest m = Manifest::parse(doc(board(R"({"text": "银元", "at": [60, 20], "size": 24, "align": "right", "colour": "#ffe696"},
        {"symbol": "coin", "at": [80.5, 20], "size": 16, "colour": "#c8c8d2"}, {"text": "x", "at": [0, 40], "size": 8})")));
    ASSERT_EQ(m.pictures.size(), 1u);
    const std::vector<Content>& contents = m.pictures[0].contents;
    ASSERT_EQ(contents.size(), 3u);
    EXPECT_EQ(contents[0].text, "银元");
    // The anchor is a share of the text's width: "right" gives 1, which puts the text's right end
    // at x = 60.
    EXPECT_EQ(contents[0].anchorX, 1.0f);
    EXPECT_EQ(contents[0].colour, (Colour{0xff, 0xe6, 0x96, 255}));
    EXPECT_EQ(contents[1].symbol, "coin");
    EXPECT_EQ(contents[1].x, 80.5f);
    EXPECT_EQ(contents[1].size, 16.0f);
    // This entry names neither align nor colour, so it gets the centre and white. Its position [0,
    // 40] lies exactly on the edge of the 100 x 40 board and is accepted, while x = 101 is refused
    // further down.
    EXPECT_EQ(contents[2].anchorX, 0.5f);
    EXPECT_EQ(contents[2].colour, kWhite);
}

// A name already ending in .png or .jpg stays whole, even with another sign such as @2x before the
// ending. The rest get .png, so sign/1 becomes sign/1.png.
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
    // `mention` is a word the error message must contain, so that a case refused for some other
    // reason does not pass unnoticed.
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
        {doc(board(R"({"at": [10, 10], "size": 8})")), "exactly one"},
        {doc(board(R"({"text": "a", "symbol": "coin", "at": [10, 10], "size": 8})")), "exactly one"},
        {doc(board(R"({"text": "a", "at": [101, 10], "size": 8})")), "outside"},
        {doc(board(R"({"text": "a", "at": [10], "size": 8})")), "pair"},
        {doc(board(R"({"text": "a", "at": [10, 10], "size": 0})")), "size"},
        {doc(board(R"({"text": "a", "at": [10, 10], "size": 8, "align": "middle"})")), "align"},
        {"{\"pictures\": [", "manifest"},
    };
    for (const Case& c : cases) {
        try {
            Manifest::parse(c.json);
            // Reports the accepted text and goes on, so one run shows every case that slipped
            // through.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            // Only std::runtime_error is caught. A colour such as "red" makes Colour::parse throw
            // std::invalid_argument, which is not one, so the parser has to turn it into its own
            // error; any other type would end the test before the remaining cases.
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace artgen
