/*
 * Tests the key-value store that is saved as an XML file, its handling of unreadable files, and
 * the atomic file write. Each test works in temporary folders, and a restart is played by opening
 * another store on the same path. Changed values stay in memory until a flush writes them. A file
 * that cannot be read is moved aside and the store starts empty, so the path is free for the next
 * flush.
 */
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace engine;

namespace {
// Returns the whole file as text. A file that cannot be opened gives an empty string, so matching
// a non-empty text also proves that the file exists.
std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(UserDefault, RoundTripAfterFlushAndLossWithout) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + UserDefault::kFileName;
    // Spaces at both ends, a line break, markup characters, quotes and non-ASCII text: things that
    // an XML round trip could trim, alter or misread without proper escaping.
    const std::string awkward = "  <a & \"b\">\n 第一关 ";
    {
        UserDefault store(path);
        store.setBoolForKey("music", true);
        store.setIntegerForKey("level", -42);
        store.setFloatForKey("volume", 0.35f);
        store.setStringForKey("name with spaces", awkward);
        ASSERT_TRUE(store.flush());
        // Set after the flush, and the store is destroyed at the end of this scope, so the check
        // below also shows that destruction does not save.
        store.setIntegerForKey("unflushed", 7);
    }
    UserDefault restarted(path);
    EXPECT_TRUE(restarted.getBoolForKey("music"));
    EXPECT_EQ(restarted.getIntegerForKey("level"), -42);
    EXPECT_FLOAT_EQ(restarted.getFloatForKey("volume"), 0.35f);
    EXPECT_EQ(restarted.getStringForKey("name with spaces"), awkward);
    EXPECT_EQ(restarted.getIntegerForKey("unflushed", -1), -1) << "lost without a flush";
    EXPECT_EQ(restarted.getIntegerForKey("music", 5), 5) << "a wrong-typed value reads as the default";
}

TEST(UserDefault, CorruptFileIsKeptAsideAndStartsEmpty) {
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    // The text stops before the tag is closed. The level of 3 is still legible in it, but the
    // store answers with the default of 1, so nothing is salvaged from a broken file.
    const std::string broken = "<userDefaultRoot><entry key=\"level\" type=\"int\" value=\"3\"";
    const std::string path = dir.write(UserDefault::kFileName, broken);
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("level", 1), 1);
    EXPECT_EQ(read(path + ".corrupt"), broken);
    // The broken file was moved, not copied, so the flush below creates a new one.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(logs.count("kept as"), 1);
    store.setIntegerForKey("level", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("level"), 2);
    EXPECT_EQ(read(path + ".corrupt"), broken) << "the aside copy is never overwritten by a flush";
}

TEST(UserDefault, EachCorruptFileIsKeptAsideUnderANameOfItsOwn) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + UserDefault::kFileName;
    std::string deep = "<userDefaultRoot>";
    for (int i = 0; i < 100; ++i) deep += "<entry>";
    // Four ways to be unusable: cut off inside a tag, no XML at all, well-formed with the wrong
    // root element, and nested too deeply.
    const std::vector<std::string> broken = {"<userDefaultRoot><entry", "not xml at all", "<other/>", deep};
    for (const std::string& text : broken) {
        dir.write(UserDefault::kFileName, text);
        // The temporary store is gone at the end of the statement, before the next round writes
        // its own file to the same path.
        EXPECT_EQ(UserDefault(path).getIntegerForKey("level", 9), 9);
    }
    // The first copy gets the plain suffix and later ones a number counting from 1, so no round
    // replaces the copy of an earlier one.
    EXPECT_EQ(read(path + ".corrupt"), broken[0]);
    EXPECT_EQ(read(path + ".corrupt.1"), broken[1]);
    EXPECT_EQ(read(path + ".corrupt.2"), broken[2]);
    EXPECT_EQ(read(path + ".corrupt.3"), broken[3]) << "too deep to parse: kept aside too";
}

TEST(UserDefault, ADeeplyNestedFileIsRefusedBeforeParsing) {
    testsupport::TempDir dir;
    std::string deep = "<userDefaultRoot>";
    // A parser that recurses needs stack space for each level, and 200000 levels could exhaust it.
    // The depth must therefore be judged before parsing starts.
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    const std::string path = dir.write(UserDefault::kFileName, deep);
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("level", 4), 4);
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
}

TEST(UserDefault, TheGameStoreFollowsTheWritableFolder) {
    testsupport::TempDir first;
    testsupport::TempDir second;
    FileUtils& files = FileUtils::getInstance();
    // The writable path is shared by the whole process, so it is cleared first. With no folder
    // set, flush reports false but the values stay readable.
    files.setWritablePath("");
    // Used before any folder is set: kept in memory, nothing written anywhere.
    UserDefault::getInstance()->setIntegerForKey("early", 1);
    EXPECT_FALSE(UserDefault::getInstance()->flush());
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("early"), 1);

    first.write(UserDefault::kFileName, "<userDefaultRoot><entry key=\"saved\" type=\"int\" value=\"5\"/></userDefaultRoot>");
    files.setWritablePath(first.path());
    // Fetched again after the folder changes; the store now has the new path, the values of the
    // file there and the change that was still unflushed.
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->filePath(), first.path() + UserDefault::kFileName);
    EXPECT_EQ(store->getIntegerForKey("saved"), 5) << "read from the folder now set";
    EXPECT_EQ(store->getIntegerForKey("early"), 1) << "the unflushed change came along";
    // Writes both "saved" and "early" to the first folder. Nothing is left pending, so the next
    // change of folder has nothing to carry along.
    ASSERT_TRUE(store->flush());

    files.setWritablePath(second.path());
    store = UserDefault::getInstance();
    EXPECT_EQ(store->filePath(), second.path() + UserDefault::kFileName);
    EXPECT_EQ(store->getIntegerForKey("saved", -1), -1) << "nothing of the first folder's file";
    EXPECT_EQ(UserDefault(first.path() + UserDefault::kFileName).getIntegerForKey("early"), 1);
}

TEST(FileUtils, AtomicWritesUseTemporariesOfTheirOwn) {
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "a stale temporary of the plain name" : "no earlier temporary");
        testsupport::TempDir dir;
        const std::string path = dir.path() + "shared.bin";
        // Another writer's, or a crash's: left alone.
        if (stale) dir.write("shared.bin.tmp", "someone else's");
        std::vector<std::thread> writers;
        // Each writer fills its file with a letter of its own, 'a' to 'd', so a result pieced
        // together from two writers would hold different characters.
        for (int t = 0; t < 4; ++t) {
            writers.emplace_back([&path, t] {
                const std::string body(4096, static_cast<char>('a' + t));
                // A failed assertion in here returns from the lambda and ends just this writer.
                // The index is captured by value because the loop goes on changing it.
                for (int i = 0; i < 50; ++i) ASSERT_TRUE(FileUtils::writeFileAtomically(path, body.data(), body.size()));
            });
        }
        for (auto& w : writers) w.join();
        const std::string result = read(path);
        ASSERT_EQ(result.size(), 4096u);
        EXPECT_EQ(result, std::string(4096, result[0])) << "one writer's whole file, never a mix";
        EXPECT_EQ(std::filesystem::exists(path + ".tmp"), stale);
        if (stale) {
            EXPECT_EQ(read(path + ".tmp"), "someone else's");
        }
        int leftovers = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            // The dot at the end of the prefix matters: it matches numbered or otherwise extended
            // temporaries, but not the stale "shared.bin.tmp", which is meant to stay.
            leftovers += entry.path().filename().string().starts_with("shared.bin.tmp.");
        }
        EXPECT_EQ(leftovers, 0);
    }
}
