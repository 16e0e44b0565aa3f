/*
 * Reads files through the FileUtils singleton and checks exact contents, path refusal, the
 * precedence of writable copies and relative roots. The roots and the list of missing names live
 * in that one shared object and carry over from test to test. Each test therefore sets its own
 * resource root before it looks anything up.
 */
#include "engine/FileUtils.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(FileUtils, BinaryReadKeepsExactSize) {
    testsupport::TempDir root;
    std::string bytes(4096, '\0');
    // Two of every three bytes stay zero, so a read that stopped at a NUL would come back short.
    for (size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i);
    root.write("data/blob.bin", bytes);
    auto& files = FileUtils::getInstance();
    files.setResourceRoot(root.path());
    FileData data = files.getFileData("data/blob.bin");
    ASSERT_TRUE(data.ok);
    EXPECT_EQ(std::string(data.text()), bytes);
}

TEST(FileUtils, RefusesEscapesAndReportsMissingOnce) {
    testsupport::TempDir root;
    root.write("a.txt", "x");
    auto& files = FileUtils::getInstance();
    files.setResourceRoot(root.path());
    // Names that earlier tests failed to find would otherwise still be in the list compared below.
    files.clearMissingResources();
    testsupport::LogCapture log;
    struct Case { const char* name; bool found; };
    // "x/../../a.txt" starts inside the root but climbs one level above it, so looking only at the
    // start of a name would not catch it.
    for (Case c : {Case{"a.txt", true}, Case{"../a.txt", false}, Case{"x/../../a.txt", false},
                   Case{"/etc/passwd", false}, Case{"", false}}) {
        EXPECT_EQ(files.isFileExist(c.name), c.found) << c.name;
    }
    EXPECT_FALSE(files.getFileData("nope.png").ok);
    EXPECT_FALSE(files.getFileData("nope.png").ok);
    EXPECT_EQ(files.missingResources(), std::vector<std::string>{"nope.png"});
    EXPECT_EQ(log.count("nope.png"), 1);
}

TEST(FileUtils, WritableCopyWinsOnlyWhenPresent) {
    testsupport::TempDir root, writable;
    root.write("w.txt", "resource");
    auto& files = FileUtils::getInstance();
    files.setResourceRoot(root.path());
    files.setWritablePath(writable.path());
    EXPECT_EQ(files.getStringFromFile(files.resolveWritableFirst("w.txt")), "resource");
    // The path and the name are joined without a separator, so the writable path has to end in a
    // slash.
    ASSERT_TRUE(FileUtils::writeFileAtomically(writable.path() + "w.txt", "patched", 7));
    EXPECT_EQ(files.getStringFromFile(files.resolveWritableFirst("w.txt")), "patched");
}

TEST(FileUtils, RelativeRootGivesFullPathsThatReadBack) {
    testsupport::TempDir root;
    root.write("ui/a.txt", "x");
    // parent_path here only drops the trailing slash: "/tmp/x/" becomes "/tmp/x", whose filename
    // is the relative root "x".
    std::filesystem::path folder = std::filesystem::path(root.path()).parent_path();
    std::filesystem::current_path(folder.parent_path());
    auto& files = FileUtils::getInstance();
    files.setResourceRoot(folder.filename().string());
    std::string full = files.fullPathForFilename("ui/a.txt");
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), '/');
    EXPECT_TRUE(files.getFileData(full).ok) << "a full path handed out must read back as it is";
}
