// Every name the game loads is in the manifest: the fixed names the code hard-codes, the
// texture, sound and icon names of the tables, and picture names written in the game's code.
#include "PackFiles.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace artgen {
namespace {

using test::repositoryManifest;

// Loads one content table by its bare name. JsonCpp's stream operator throws on text it can't
// parse, so a missing or broken file fails the calling test instead of passing for a table with no
// rows.
Json::Value table(const std::string& name) {
    Json::Value root;
    std::ifstream in(test::contentDir() + "tables/" + name + ".json", std::ios::binary);
    in >> root;
    return root;
}

// The lookup hands the owning sheet back through its second argument, which is read only when the
// animation was found. An unknown animation gives an empty string.
std::string sheetBase(const std::string& animation) {
    const Sheet* sheet = nullptr;
    return repositoryManifest().findAnimation(animation, &sheet) ? sheet->base : "";
}

TEST(ContentNamesTest, HardCodedAnimationsHaveTheirFrameCounts) {
    const std::pair<const char*, int> names[] = {
        {"e028_shouji", 4}, {"e023_jiaxue", 9}, {"e027_atk", 6}, {"e011_yun", 6}, {"e003_fire", 11}, {"e003_bomb", 7},
        {"e001_fire", 8}, {"e001_bomb", 9}, {"e002_", 10}, {"e004_bomb", 10}, {"e005_fire", 4}, {"e005_bullet", 4},
        {"e005_bomb", 8}, {"e007_yanwu", 6}, {"e009_luandou", 12}, {"p180_run", 8}, {"e011_fire", 4}, {"e011_bomb", 9},
        {"e999_boma", 5}, {"e999_bomb", 9}, {"p150_fly", 12}, {"e021_moto", 8}, {"p151_moto", 4}, {"p151_escape", 4},
        {"e025_yiji", 6}, {"p157_tiaowu", 35}, {"p157_run", 8}, {"p156_tiaojin", 9}, {"p156_idle", 7},
        {"p156_attack", 22}, {"p156_tiaochu", 9}, {"p001_attack", 6}, {"shengli", 10}, {"e033_jn", 14}, {"e032_cd", 13}};
    // The expected counts are literals kept apart from the manifest, so a change to an animation's
    // name or length there has to be matched here.
    for (const auto& [name, frames] : names) {
        const Animation* a = repositoryManifest().findAnimation(name);
        // A missing name has to stop the test, since the next line reads through the pointer; a
        // wrong count only records a failure and the loop goes on.
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->frames, frames) << name;
    }
}

TEST(ContentNamesTest, TownAnimationsComeFromTheirOwnSheets) {
    struct Case {
        const char* animation;
        const char* sheet;
        int frames;
    } cases[] = {{"shine", "effect/shine", 5},           {"e031_ui", "effect/e031_ui", 13},
                 {"dengguang", "effect/e230_deng", 4},   {"huo", "effect/e231_huo", 4},
                 {"huo1", "effect/e232_huo1", 4},        {"huo2", "effect/e233_huo2", 4},
                 {"huo3", "effect/e234_huo3", 4},        {"xiaoqi", "effect/e235_xiaoqi", 4},
                 {"daqi", "effect/e236_daqi", 4},        {"yan", "effect/e237_yan", 4},
                 {"lingdang", "effect/e238_lingdang", 4}, {"e017_ui", "effect/e017_ui", 18}};
    // The sheet's name can't be worked out from the animation's: "huo1" has to come from
    // "effect/e232_huo1" with 4 frames. Both are therefore listed and compared for each case.
    for (const Case& c : cases) {
        const Animation* a = repositoryManifest().findAnimation(c.animation);
        ASSERT_NE(a, nullptr) << c.animation;
        EXPECT_EQ(sheetBase(c.animation), c.sheet);
        EXPECT_EQ(a->frames, c.frames) << c.animation;
    }
}

TEST(ContentNamesTest, DigitSheetHasEveryStylesFrames) {
    const Sheet* digits = nullptr;
    for (const Sheet& s : repositoryManifest().sheets)
        if (s.base == "TownDialog/numberSet") digits = &s;
    ASSERT_NE(digits, nullptr);
    std::set<std::string> names;
    for (const Glyph& g : digits->glyphs) names.insert(g.name);
    // Three prefixes times eleven characters make 33 frame names, from "0.png" and "l0.png" to
    // "y-.png". The names sit in a set, so a count is 0 or 1 and a repeated glyph doesn't show.
    for (const std::string prefix : {"", "l", "y"})
        for (const char c : std::string("0123456789-")) EXPECT_EQ(names.count(prefix + c + ".png"), 1u) << prefix + c;
}

TEST(ContentNamesTest, EveryMapSetHasItsLayers) {
    // Four scenes, each by day and by night, make eight folders. Each needs 5 numbered, 5 "close"
    // and 3 "B" pictures, 13 in all; one of the paths is "map/scene02_night/close3".
    for (int scene = 1; scene <= 4; ++scene)
        for (const std::string suffix : {"", "_night"}) {
            const std::string dir = "map/scene0" + std::to_string(scene) + suffix + "/";
            for (int k = 1; k <= 5; ++k) {
                EXPECT_NE(repositoryManifest().findPicture(dir + std::to_string(k)), nullptr) << dir << k;
                EXPECT_NE(repositoryManifest().findPicture(dir + "close" + std::to_string(k)), nullptr) << dir << "close" << k;
            }
            for (int k = 1; k <= 3; ++k) EXPECT_NE(repositoryManifest().findPicture(dir + "B" + std::to_string(k)), nullptr) << dir << "B" << k;
        }
}

TEST(ContentNamesTest, MusicFilesAreThere) {
    std::set<std::string> files;
    // Files are compared by their full relative path, folder and extension included.
    for (const Music& m : repositoryManifest().music) files.insert(m.file);
    for (const char* f : {"Music/TownSceneBg001.mp3", "Music/FightSceneBg001.mp3", "Music/FightSceneBg002.mp3",
                          "Music/FightSceneBg003.mp3", "Music/FightSceneBg004.mp3"})
        EXPECT_EQ(files.count(f), 1u) << f;
}

TEST(ContentNamesTest, TextureTableAnimationsMatchTheirSheets) {
    const Json::Value rows = table("Texture")["rows"];
    // A missing "rows" member reads as a null value of size 0, over which the loop would run no
    // times and the test would pass having compared nothing.
    ASSERT_GT(rows.size(), 0u);
    for (const Json::Value& r : rows) {
        const std::string name = r["anim"].asString();
        const Sheet* sheet = nullptr;
        const Animation* a = repositoryManifest().findAnimation(name, &sheet);
        // Both the animation and its sheet are read below, and the sheet pointer is set only by a
        // successful lookup.
        ASSERT_NE(a, nullptr) << "texture " << r["id"].asInt() << ": no animation " << name << " in the art manifest";
        EXPECT_EQ(sheet->base, r["sheet"].asString()) << name;
        EXPECT_EQ(a->frames, r["frames"].asInt()) << name;
        EXPECT_EQ(a->anchorX, r["anchorX"].asInt()) << name;
        EXPECT_EQ(a->anchorY, r["anchorY"].asInt()) << name;
        const std::string sound = r["sound"].asString();
        // A sound is optional for a texture: an empty name is skipped, while any other must be in
        // the manifest.
        if (!sound.empty()) {
            EXPECT_NE(repositoryManifest().findSound(sound), nullptr) << name << " plays " << sound;
        }
    }
}

TEST(ContentNamesTest, SoundTableFilesAreTheManifestsWithTheSameIds) {
    const Json::Value rows = table("Sound")["rows"];
    ASSERT_GT(rows.size(), 0u);
    // The check runs from the table to the manifest only: a manifest sound that no row names goes
    // unnoticed here.
    for (const Json::Value& r : rows) {
        const Sound* s = repositoryManifest().findSound(r["file"].asString());
        ASSERT_NE(s, nullptr) << r["file"].asString();
        // The table and the manifest each carry an id for the same file, so renumbering a sound in
        // one means renumbering it in the other.
        EXPECT_EQ(s->id, r["id"].asInt()) << s->file;
    }
}

TEST(ContentNamesTest, EventAndIconNamesResolve) {
    for (const Json::Value& e : table("Event")["rows"]) {
        // The type decides how the text fields are read. Type 5 needs t1 to be a sound, even when
        // it is blank; type 7 needs each filled field of t1 to t5 to be an animation; for other
        // types nothing is looked up.
        const int type = e["type"].asInt();
        if (type == 5) {
            EXPECT_NE(repositoryManifest().findSound(e["t1"].asString()), nullptr) << "event " << e["id"].asInt();
        }
        for (const char* t : {"t1", "t2", "t3", "t4", "t5"}) {
            if (type == 7 && !e[t].asString().empty()) {
                EXPECT_NE(repositoryManifest().findAnimation(e[t].asString()), nullptr) << "event " << e["id"].asInt() << " " << t;
            }
        }
    }
    // This table keeps its list under "entries", not "rows".
    const Json::Value entries = table("LevelUpInfo")["entries"];
    ASSERT_GT(entries.size(), 0u);
    for (const Json::Value& item : entries)
        EXPECT_NE(repositoryManifest().findPicture(item["icon"].asString()), nullptr) << "item " << item["id"].asInt();
}

// Literal picture, sheet, sound and music names in the game's code (format strings excepted).
TEST(ContentNamesTest, NamesInTheGamesCodeAreInTheManifest) {
    const Manifest& m = repositoryManifest();
    std::set<std::string> known, folders;
    for (const Picture& p : m.pictures) {
        // Code may write a picture with or without its extension, so both forms are known.
        known.insert(p.name);
        known.insert(p.file());
        // Only the first path component is kept: "townUI/awards/FirstAwards" gives "townUI". A
        // picture without a folder adds nothing.
        if (p.name.find('/') != std::string::npos) folders.insert(p.name.substr(0, p.name.find('/')));
    }
    for (const Sheet& s : m.sheets) known.insert({s.base, s.pngFile(), s.plistFile()});
    for (const Sound& s : m.sounds) known.insert(s.file);
    for (const Music& mu : m.music) known.insert(mu.file);
    // A literal must start with a letter or underscore and hold only path characters up to its
    // closing quote. A percent sign or a space breaks the match, which is what leaves format
    // strings out.
    const std::regex literal("\"([A-Za-z_][A-Za-z0-9_@./-]*)\"");
    const std::regex asset(R"(.*\.(png|jpg|plist|wav|mp3)$)");
    // The directory iterator throws on a folder that doesn't exist, so the test is skipped before
    // reaching it.
    if (!std::filesystem::exists(test::classesDir())) GTEST_SKIP() << "no game code yet";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::classesDir())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string code = test::readFile(entry.path().string());
        // The iterator refers to the text and the pattern without copying them, so both are named
        // variables that outlive the loop.
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            const std::string name = (*it)[1];
            const size_t slash = name.find('/');
            // Quoted include paths match the pattern too. "model/GameModel.h" is passed over as
            // long as no picture lies in a folder called "model", since ".h" is not an asset
            // extension either.
            const bool inFolder = slash != std::string::npos && slash + 1 < name.size() && folders.count(name.substr(0, slash));
            // A name is checked when it lies in a picture folder or has an asset extension. One
            // ending in a slash is only the beginning of a path, so it can't be looked up.
            if ((inFolder || std::regex_match(name, asset)) && name.back() != '/') {
                EXPECT_EQ(known.count(name), 1u) << name << " in " << entry.path().filename().string();
            }
        }
    }
}

}  // namespace
}  // namespace artgen

// The town's name plates, the switches' "On"/"Off" labels and the result and rush titles name what
// they lie over: the pictures under them paint no words of their own that these would cover.
TEST(ContentNamesTest, PicturesUnderPlatesAndLabelsPaintNoWords) {
    const artgen::Manifest& manifest = artgen::test::repositoryManifest();
    // Four buildings with three suffixes each give 12 pictures, "townUI/bingying",
    // "townUI/bingying2" and "townUI/bingying3" among them.
    for (const char* building : {"bingying", "jingshe", "zhaiyuan", "fangyu"})
        for (const char* stage : {"", "2", "3"}) {
            const std::string name = std::string("townUI/") + building + stage;
            const artgen::Picture* picture = manifest.findPicture(name);
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_EQ(picture->text, "") << name;
        }
    for (const char* name : {"LoginUI/switch-on", "LoginUI/switch-off", "FightSceneIcons/ResultUIbg", "LevelRushUI/RushBg"}) {
        const artgen::Picture* picture = manifest.findPicture(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->text, "") << name;
    }
}

// The sign-in strip writes each prize's "连续N天" over the bottom of its picture and the count of
// days right of the banner, from x 145: the prize names sit at the top, the banner ends before it.
TEST(ContentNamesTest, TheSignInStripsWordsLeaveRoomForTheCaptionsWrittenOverThem) {
    const artgen::Manifest& manifest = artgen::test::repositoryManifest();
    for (const char* name : {"sign/1", "sign/2", "sign/3", "sign/4", "sign/5"}) {
        const artgen::Picture* picture = manifest.findPicture(name);
        ASSERT_NE(picture, nullptr) << name;
        // The flag is what is tested, not the painted pixels.
        EXPECT_TRUE(picture->nameOnTop) << name;
    }
    const artgen::Picture* banner = manifest.findPicture("sign/continueSign");
    ASSERT_NE(banner, nullptr);
    // The limit is inclusive: a banner 145 wide passes and one of 146 fails. Width equals the
    // right edge only for a banner that starts at x 0.
    EXPECT_LE(banner->width, 145);
}
