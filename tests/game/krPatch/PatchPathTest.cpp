/*
 * Runs tables of inputs through the path helpers: joining, splitting, and the two name checks. The
 * checks differ in strictness, since names from a patch list become part of a URL or path while
 * archive entries may also be folders or use other scripts.
 */
#include "krPatch/PatchPath.h"

#include <gtest/gtest.h>

TEST(PatchPath, JointPathAddsOneSeparator) {
    struct Case {
        std::string folder, name, joined;
    };
    // A backslash already counts as a closing separator, and an empty folder adds none, as
    // "/a.zip" would point at the root.
    const Case cases[] = {
        {"/data/w/", "a.zip", "/data/w/a.zip"},
        {"C:\\game\\", "a.zip", "C:\\game\\a.zip"},
        {"/data/w", "a.zip", "/data/w/a.zip"},
        {"http://patch.example/Patch/", "p1.zip", "http://patch.example/Patch/p1.zip"},
        {"", "a.zip", "a.zip"},
    };
    for (const Case& c : cases) EXPECT_EQ(JointPath(c.folder, c.name), c.joined) << c.folder;
}

TEST(PatchPath, PathAndFileNameSplitAtTheLastSeparator) {
    struct Case {
        std::string path, folder, name;
    };
    // Without a separator both functions return the whole input; with one at the end the file name
    // is empty.
    const Case cases[] = {
        {"a/b/c.png", "a/b", "c.png"},
        {"a\\b\\c.png", "a\\b", "c.png"},
        {"a/b\\c.png", "a/b", "c.png"},
        {"c.png", "c.png", "c.png"},
        {"dir/", "dir", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getPath(c.path), c.folder) << c.path;
        EXPECT_EQ(getFileName(c.path), c.name) << c.path;
    }
}

TEST(PatchPath, PatchListNamesMustBePlain) {
    struct Case {
        std::string name;
        bool plain;
    };
    // The length limit lies between the last two cases: 255 characters pass, 256 do not.
    const Case cases[] = {
        {"p1.zip", true},
        {"2014/p-1_b.zip", true},
        {"", false},
        {"../p1.zip", false},
        {"a/../p1.zip", false},
        {"/etc/p1.zip", false},
        {"a//p1.zip", false},
        {"./p1.zip", false},
        {"a\\p1.zip", false},
        {"p1.zip?x=1", false},
        {"http://evil/p1.zip", false},
        {"p 1.zip", false},
        {"p1.zip/", false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainPatchName(c.name), c.plain) << c.name;
}

TEST(PatchPath, EntryNamesStayBelowTheFolder) {
    struct Case {
        std::string name;
        bool safe;
    };
    // "music/" is accepted here although a closing slash fails a patch list name. The entry with a
    // zero byte is built with length 3, because the bare literal would be tested as just "a".
    const Case cases[] = {
        {"a.png", true},
        {"music/theme.mp3", true},
        {"music/", true},
        {"图片/新.png", true},
        {"../x", false},
        {"a/../../x", false},
        {"/abs", false},
        {"a\\..\\b", false},
        {"C:/x", false},
        {"c:x", false},
        {"a//b", false},
        {"./a", false},
        {"..", false},
        {"a/..", false},
        {std::string("a\0b", 3), false},
        {"", false},
        {std::string(256, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeEntryName(c.name), c.safe) << c.name;
}
