// Where the desktop host looks for the content pack, and the one line it gives when none is found.
#include "ResourceFolder.h"

#include "krDataInfo/KrdSchema.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ResourceFolder, TheNamedFolderTheProgramsOrTheBuildsHoldsTheContentPack) {
    testsupport::TempDir root;
    const std::string packed = root.path() + "packed", empty = root.path() + "empty";
    const std::string program = root.path() + "bin", beside = program + "/Resources", build = root.path() + "build/Resources";
    // Each of these folders gets a file at the first table's path. Its text is only "table", so a
    // folder counts as holding the pack without a valid table in it.
    for (const std::string& folder : {packed, beside, build}) {
        std::filesystem::create_directories(folder + "/data");
        std::ofstream(folder + "/" + std::string(krd::kAllTables[0]->file)) << "table";
    }
    // This folder has a data directory but no table, so the directory alone must not pass for the
    // pack.
    std::filesystem::create_directories(empty + "/data");
    const std::string nowhere = root.path() + "nowhere";
    struct Case {
        const char* what;
        // Filled in the order the places are tried: the --resources folder, the environment's
        // folder, the program's folder, the build's folder. An empty string means that place was
        // not given.
        desktop::ResourceSearch search;
        std::string found;    // "" = none
        const char* mention;  // in the error line
    } cases[] = {
        {"--resources", {packed, build, program, build}, packed, ""},
        {"--resources without the pack", {empty, packed, program, build}, "", "--resources folder"},
        {"$KORVATH_RESOURCES", {"", packed, program, build}, packed, ""},
        {"$KORVATH_RESOURCES without the pack", {"", empty, program, build}, "", "$KORVATH_RESOURCES"},
        {"beside the program", {"", "", program, build}, beside, ""},
        {"the build's", {"", "", nowhere, build}, build, ""},
        {"none", {"", "", nowhere, empty}, "", "beside the program"},
        {"none, no build", {"", "", nowhere, ""}, "", "beside the program"},
    };
    // A folder named by option or environment ends the search even when it lacks the pack: the
    // second case fails although three later places hold one. Only the program's and the build's
    // folders fall through to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const desktop::ResourceFolder result = desktop::findResources(c.search);
        EXPECT_EQ(result.folder, c.found);
        if (c.found.empty()) {
            EXPECT_NE(result.error.find(c.mention), std::string::npos) << result.error;
            EXPECT_NE(result.error.find("pass --resources DIR"), std::string::npos) << result.error;
            EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line";
        } else {
            EXPECT_EQ(result.error, "");
        }
    }
}

}  // namespace
