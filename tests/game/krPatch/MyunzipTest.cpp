/*
 * Packs small zip archives into a temporary folder, unpacks them with myunzip and compares the
 * disk with what was expected. The fixture puts the target folder two levels below the temporary
 * one, so a test can look both at what was unpacked and at what landed beside it. Refused archives
 * are checked by their effects as well as by the return value.
 */
#include "krPatch/myunzip.h"

#include "game/krPatch/ZipBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using krpatchtest::WriteZip;
using krpatchtest::ZipEntry;

namespace {

// Every regular file below a folder, as paths relative to it.
std::vector<std::string> filesBelow(const fs::path& root) {
    std::vector<std::string> files;
    // Folders are left out, so tests that care about an empty folder must ask for it directly.
    // Forward slashes come from generic_string, which the prefix test in outsideFiles relies on.
    for (const auto& item : fs::recursive_directory_iterator(root))
        if (item.is_regular_file()) files.push_back(fs::relative(item.path(), root).generic_string());
    // Directory iteration has no fixed order; sorting lets results be compared as whole vectors.
    std::sort(files.begin(), files.end());
    return files;
}

// The archive lives apart from the folder it unpacks into, so anything that escapes shows up here.
struct UnzipFixture : ::testing::Test {
    // Declared first because root and archive are initialised from its path.
    testsupport::TempDir outer;
    fs::path root = fs::path(outer.path()) / "patch" / "writable";
    // The name is appended without a separator, so the temporary path must already end in one.
    std::string archive = outer.path() + "a.zip";

    void SetUp() override { fs::create_directories(root); }
    std::vector<std::string> outsideFiles() const {
        std::vector<std::string> files;
        for (const auto& name : filesBelow(outer.path()))
            if (name.rfind("patch/writable/", 0) != 0 && name != "a.zip") files.push_back(name);
        return files;
    }
};

}  // namespace

TEST_F(UnzipFixture, UnpacksFilesAndFoldersOfBothKinds) {
    ASSERT_TRUE(WriteZip(archive, {
                                      {"sound/", "", 0x10},
                                      {"pics", "", 0x10},
                                      {"unixdir/", "", 0x41ed0000},
                                      {"sound/theme.mp3", "MUSIC"},
                                      {"deep/er/a.txt", std::string(200000, 'x')},
                                      {"top.txt", ""},
                                  }));
    myunzip unzip(root.string());
    ASSERT_TRUE(unzip.unZIPFile(archive));
    // Three folders and three files. The parents "deep" and "deep/er", created for a.txt, are not
    // counted. "pics" and "top.txt" are both empty and lack a slash, so only the 0x10 makes the
    // first a folder.
    EXPECT_EQ(unzip.extractedCount(), 6);
    EXPECT_TRUE(fs::is_directory(root / "pics"));
    EXPECT_TRUE(fs::is_directory(root / "unixdir"));
    EXPECT_EQ(krpatchtest::ReadAll(root / "sound/theme.mp3"), "MUSIC");
    EXPECT_EQ(krpatchtest::ReadAll(root / "deep/er/a.txt"), std::string(200000, 'x'));
    EXPECT_TRUE(fs::is_regular_file(root / "top.txt"));
    EXPECT_TRUE(outsideFiles().empty());
}

TEST_F(UnzipFixture, HostileNamesFailTheWholeArchiveBeforeAnythingIsWritten) {
    // The last name is 61 + 200 = 261 characters long.
    const std::string names[] = {"../x", "../../escaped.txt", "/abs", "a\\..\\b", "C:/x", "a/../../x",
                                 std::string(61, 'n') + std::string(200, 'm')};
    for (const std::string& name : names) {
        fs::remove_all(root);
        fs::create_directories(root);
        // The good entry comes first on purpose: unpacking entry by entry would leave first.txt
        // behind, so an empty folder proves that the names are checked before any write.
        ASSERT_TRUE(WriteZip(archive, {{"first.txt", "ok"}, {name, "evil"}})) << name;
        myunzip unzip(root.string());
        EXPECT_FALSE(unzip.unZIPFile(archive)) << name;
        EXPECT_EQ(unzip.extractedCount(), 0) << name;
        EXPECT_TRUE(filesBelow(root).empty()) << name;
        EXPECT_TRUE(outsideFiles().empty()) << name;
    }
}

TEST_F(UnzipFixture, ANameLongerThanTheOldBufferIsKeptWhole) {
    const std::string name = "folder/" + std::string(100, 'l') + ".png";
    ASSERT_TRUE(WriteZip(archive, {{name, "png"}}));
    myunzip unzip(root.string());
    ASSERT_TRUE(unzip.unZIPFile(archive));
    // The name has 7 + 100 + 4 = 111 characters, and comparing the full list would expose a
    // shortened one.
    EXPECT_EQ(filesBelow(root), std::vector<std::string>{name});
}

TEST_F(UnzipFixture, LinksInTheFolderAreNotFollowed) {
    const fs::path outside = fs::path(outer.path()) / "elsewhere";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, root / "link");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is used.
    std::ofstream(outside / "victim.txt") << "keep";
    fs::create_symlink(outside / "victim.txt", root / "victim.txt");
    // The cases are a file through a linked folder, a new folder on the way to a file, a folder
    // entry alone, and a file that is itself a link.
    const std::string names[] = {"link/x.txt", "link/newdir/x.txt", "link/newdir/", "victim.txt"};
    for (const std::string& name : names) {
        ASSERT_TRUE(WriteZip(archive, {{name, "evil"}})) << name;
        myunzip unzip(root.string());
        EXPECT_FALSE(unzip.unZIPFile(archive)) << name;
        EXPECT_EQ(filesBelow(outside), std::vector<std::string>{"victim.txt"}) << name;
        // filesBelow lists files only, so a folder created through the link needs its own check,
        // as does overwritten content.
        EXPECT_FALSE(fs::exists(outside / "newdir")) << name;
        EXPECT_EQ(krpatchtest::ReadAll((outside / "victim.txt").string()), "keep") << name;
    }
}

TEST_F(UnzipFixture, SizeCapAndLyingHeadersAreRefused) {
    struct Case {
        const char* what;
        ZipEntry entry;
    };
    // With the cap at 1 << 20, the first entry declares twice the allowed size. The other two stay
    // far below it and fail because 5000 bytes are declared as 10, and 100 as 5000.
    const Case cases[] = {
        {"declared beyond the cap (a zip bomb)", {"bomb.bin", std::string(2 << 20, '\0')}},
        {"header smaller than the data", {"short.bin", std::string(5000, 'a'), 0, 10}},
        {"header larger than the data", {"long.bin", std::string(100, 'a'), 0, 5000}},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        ASSERT_TRUE(WriteZip(archive, {c.entry})) << c.what;
        myunzip unzip(root.string(), 1 << 20);
        EXPECT_FALSE(unzip.unZIPFile(archive)) << c.what;
        // No partly written file may remain after the failure.
        EXPECT_TRUE(filesBelow(root).empty()) << c.what;
    }
}

TEST_F(UnzipFixture, NotAnArchive) {
    std::ofstream(archive, std::ios::binary) << "PK\x03\x04 but nothing else";
    myunzip unzip(root.string());
    EXPECT_FALSE(unzip.unZIPFile(archive));
    EXPECT_FALSE(unzip.unZIPFile(outer.path() + "missing.zip"));
}
