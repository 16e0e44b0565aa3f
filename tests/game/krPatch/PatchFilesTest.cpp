/*
 * Checks the patch list, the one-line patch record and the version file, using real files in a
 * temporary folder. List and record share the line form name,size,md5, so a written record can
 * also be read back as a list. Missing files give an empty result, false or -1, depending on the
 * function.
 */
#include "krPatch/PatchFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Only has the shape of a checksum, 32 hex digits; nothing here hashes a file.
const std::string kMd5 = "0123456789abcdef0123456789abcdef";

}  // namespace

TEST(PatchFiles, SplitPatchInfo) {
    struct Case {
        std::string line;
        bool ok;
        std::string name;
        int size;
        std::string md5;
    };
    // Two commas are enough for a line to be accepted, so ",0," passes with an empty name and
    // checksum. A size too large for int is held at 2147483647, while one that is not a number
    // fails the line.
    const Case cases[] = {
        {"a.zip,1024," + kMd5, true, "a.zip", 1024, kMd5},
        {"a.zip,1024", false, "", 0, ""},
        {"a.zip", false, "", 0, ""},
        {"a.zip,big," + kMd5, false, "", 0, ""},
        {"a.zip,99999999999," + kMd5, true, "a.zip", 2147483647, kMd5},
        {",0,", true, "", 0, ""},
    };
    for (const Case& c : cases) {
        // Seeded with values no case expects, so a failing call must be seen to reset all three
        // outputs.
        std::string name = "x", md5 = "x";
        int size = -5;
        EXPECT_EQ(SplitPatchInfo(c.line, name, size, md5), c.ok) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(size, c.size) << c.line;
        EXPECT_EQ(md5, c.md5) << c.line;
    }
}

TEST(PatchFiles, ListLinesLoseTheirEndsAndTheLastIsReadWhole) {
    testsupport::TempDir dir;
    const std::string list = dir.write("patch.lst", "a.zip,1," + kMd5 + "\r\nb.zip,2," + kMd5 + "\nc.zip,3," + kMd5);
    // The second argument is how many lines to skip: 2 leaves only c.zip, and 3 leaves nothing.
    EXPECT_EQ(needPatchFiles(list, 0),
              (std::vector<std::string>{"a.zip,1," + kMd5, "b.zip,2," + kMd5, "c.zip,3," + kMd5}));
    EXPECT_EQ(needPatchFiles(list, 2), (std::vector<std::string>{"c.zip,3," + kMd5}));
    EXPECT_TRUE(needPatchFiles(list, 3).empty());
    EXPECT_EQ(nextNeedPatchFileInfo(list, 1), "b.zip,2," + kMd5);
    EXPECT_EQ(nextNeedPatchFileInfo(list, 3), "");
    EXPECT_TRUE(needPatchFiles(dir.path() + "missing.lst", 0).empty());
    EXPECT_EQ(nextNeedPatchFileInfo(dir.path() + "missing.lst", 0), "");
}

TEST(PatchFiles, LongLinesAreOneLineAndKeepTheCount) {
    testsupport::TempDir dir;
    const std::string longName(150, 'n');
    const std::string huge(kMaxPatchLineBytes + 1, 'h');
    const std::string list = dir.write("patch.lst", longName + ",5," + kMd5 + "\n" + huge + "\nz.zip,1," + kMd5 + "\n");
    const auto lines = needPatchFiles(list, 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], longName + ",5," + kMd5);
    // A line one byte over the limit turns into "" but keeps its place. Dropping it would shift
    // z.zip from index 2 to 1, and callers address lines by index.
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(nextNeedPatchFileInfo(list, 2), "z.zip,1," + kMd5);
}

TEST(PatchFiles, RecordWritesOneLineAndReadsItBack) {
    testsupport::TempDir dir;
    const std::string record = dir.path() + "patch.info";
    ASSERT_TRUE(WritePatchInfo(record, "p2.zip", 4096, kMd5));
    std::string name, md5;
    int size = 0;
    ASSERT_TRUE(ReadPatchInfo(record, name, size, md5));
    EXPECT_EQ(name, "p2.zip");
    EXPECT_EQ(size, 4096);
    EXPECT_EQ(md5, kMd5);
    EXPECT_EQ(needPatchFiles(record, 0), (std::vector<std::string>{"p2.zip,4096," + kMd5}));

    EXPECT_FALSE(ReadPatchInfo(dir.path() + "none.info", name, size, md5));
    EXPECT_FALSE(ReadPatchInfo(dir.write("bad.info", "garbage\n"), name, size, md5));
    EXPECT_FALSE(WritePatchInfo(dir.path() + "no/such/folder/patch.info", "p.zip", 1, kMd5));
}

TEST(PatchFiles, VersionFile) {
    testsupport::TempDir dir;
    const std::string version = dir.path() + "patch.ver";
    EXPECT_EQ(ReadPatchVer(version), -1);
    ASSERT_TRUE(WritePatchVer(version, 42));
    EXPECT_EQ(ReadPatchVer(version), 42);
    // Text that is no number reads like a missing file.
    EXPECT_EQ(ReadPatchVer(dir.write("text.ver", "abc")), -1);
    EXPECT_FALSE(WritePatchVer(dir.path() + "no/such/folder/v", 1));
}
