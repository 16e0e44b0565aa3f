// The patch downloader end to end: the local game server, in this process on a free port, serves
// a patch list and archives (built here) from a folder, and the client fetches, checks and
// unpacks them over libcurl as the boot scene's patch step would.
#include "game/krPatch/PatchFixture.h"
#include "game/krPatch/ZipBuilder.h"

#include "engine/curl/CurlHttpTransport.h"
#include "engine/FileUtils.h"
#include "krPatch/PatchFiles.h"
#include "net/CMyUtils.h"
#include "server/GameServer.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using krpatchtest::PatchFixture;

namespace {

// Each test fills the patch folder through publish and patchFolder.write, calls runPatchStep, then
// checks the result code and the files left under writable. Server, folder and client are set up
// anew for each test.
class PatchServerTest : public PatchFixture {
protected:
    void SetUp() override {
        korvath::server::ServerOptions options;
        options.patchDir = patchFolder.path();
        options.logRequests = false;
        server = std::make_unique<korvath::server::GameServer>(std::move(options));
        // A start() result of zero or less ends SetUp here, and gtest then skips the test body.
        ASSERT_GT(server->start(), 0);
        useTransport(std::make_shared<engine::CurlHttpTransport>());
        writable = engine::FileUtils::getInstance().writablePath();
        patch = writable + "patch/";
    }
    void TearDown() override {
        // The server stops last, so whatever the base fixture winds down still has its peer
        // running.
        PatchFixture::TearDown();
        server->stop();
    }
    // Builds an archive in the patch folder and lists it; returns its list line.
    std::string publish(const std::string& name, const std::vector<krpatchtest::ZipEntry>& entries) {
        // The name is appended directly, so path() has to end in a separator.
        const std::string path = patchFolder.path() + name;
        EXPECT_TRUE(krpatchtest::WriteZip(path, entries));
        // Size and MD5 come from the finished archive as read back from disk, so the line matches
        // what the server will send. md5hashfile is given the bytes here, not a path.
        const std::string bytes = krpatchtest::ReadAll(path);
        return name + "," + std::to_string(bytes.size()) + "," + CMyUtils::md5hashfile(bytes);
    }
    // The boot scene's patch step: fetch the list, then the first archive it names.
    int runPatchStep() {
        // Returns the code of the last request that ran. A list that cannot be fetched ends the
        // step with that request's own code, so a missing list and a missing archive can give the
        // same result.
        Download list;
        list.request->getFile(server->patchBaseUrl() + "Patch", "patch.lst", writable);
        if (finish(list) != myHttpRequest::RESULT_SAVED) return list.request->getResultCode();
        std::string name, md5;
        int size = 0;
        // 1000 is this helper's own answer for a list that cannot be parsed. No test here expects
        // it, so it shows up as a plain mismatch.
        if (!ReadPatchInfo(writable + "patch.lst", name, size, md5)) return 1000;
        Download archive;
        archive.request->setTimeoutForRead(3600);
        // The name, size and MD5 all come from the list. The folder passed is writable, yet
        // archive and entries land in its patch/ subfolder.
        archive.request->getFileAndUnzip(server->patchBaseUrl() + "Patch/", name, writable, size, md5);
        const int result = finish(archive);
        // patch.info is written only after a full unpack, so a failed step leaves no record of the
        // archive.
        if (result == myHttpRequest::RESULT_UNZIPPED) {
            EXPECT_TRUE(WritePatchInfo(writable + "patch.info", name, size, md5));
        }
        return result;
    }

    // Declared before the server, so it is destroyed after it and the served folder outlives its
    // user.
    testsupport::TempDir patchFolder;
    std::unique_ptr<korvath::server::GameServer> server;
    std::string writable;
    std::string patch;  // where the patches go
};

}  // namespace

TEST_F(PatchServerTest, ListThenArchiveIsFetchedCheckedUnpackedAndRecorded) {
    const std::string line = publish("p3.zip", {{"Music/", "", 0x10}, {"Music/theme.mp3", std::string(70000, 'm')},
                                                {"data/table.KRD", "KRD"}});
    // The lines end in CR LF, but patch.info must equal the bare line, so the parser has to drop
    // the line ending. The step takes the first line only; old.zip stays listed.
    patchFolder.write("patch.lst", line + "\r\nold.zip,1,00000000000000000000000000000000\r\n");
    EXPECT_EQ(runPatchStep(), myHttpRequest::RESULT_UNZIPPED);
    EXPECT_EQ(krpatchtest::ReadAll(patch + "Music/theme.mp3"), std::string(70000, 'm'));
    EXPECT_EQ(krpatchtest::ReadAll(patch + "data/table.KRD"), "KRD");
    EXPECT_EQ(krpatchtest::ReadAll(writable + "patch.info"), line);
    EXPECT_EQ(needPatchFiles(writable + "patch.lst", 1), std::vector<std::string>{"old.zip,1,00000000000000000000000000000000"});
    // The list was downloaded first, so a counter that added up both transfers would be larger
    // than the archive.
    EXPECT_EQ(GetResponseDataSize(), static_cast<int>(krpatchtest::ReadAll(patchFolder.path() + "p3.zip").size()))
        << "the byte counter shows the last download";
}

TEST_F(PatchServerTest, AListedMd5OffByOneDigitKeepsTheArchiveButUnpacksNothing) {
    std::string line = publish("p4.zip", {{"a.txt", "A"}});
    // A final '0' becomes '1' and any other digit becomes '0', so the MD5 is sure to differ. The
    // size stays right, leaving the MD5 as the one thing that can fail.
    line.back() = line.back() == '0' ? '1' : '0';
    patchFolder.write("patch.lst", line + "\n");
    EXPECT_EQ(runPatchStep(), myHttpRequest::RESULT_CHECK_FAILED);
    EXPECT_TRUE(fs::exists(patch + "p4.zip"));
    EXPECT_FALSE(fs::exists(patch + "a.txt"));
    EXPECT_FALSE(fs::exists(writable + "patch.info"));
}

TEST_F(PatchServerTest, AHostileArchiveFailsToUnpackAndNothingLeavesTheFolder) {
    // The good entry comes first: an unpacker that checked each name just before writing it would
    // leave ok.txt behind.
    const std::string line = publish("p5.zip", {{"ok.txt", "ok"}, {"../outside.txt", "evil"}});
    patchFolder.write("patch.lst", line);
    EXPECT_EQ(runPatchStep(), myHttpRequest::RESULT_UNZIP_FAILED);
    EXPECT_FALSE(fs::exists(fs::path(writable).parent_path().parent_path() / "outside.txt"));
    EXPECT_FALSE(fs::exists(patch + "ok.txt")) << "names are checked before anything is written";
}

TEST_F(PatchServerTest, AnArchiveReachesNothingBesideThePatchFolder) {
    // Named as the files the game keeps in the writable folder, archive and entries alike.
    const std::string save = CMyUtils::md5hashfile("qlt47");
    const std::vector<std::string> kept = {"UserDefault.xml", "Teaching", save};
    // Each temporary stream closes at the end of its statement, so the text is on disk before the
    // download starts.
    for (const std::string& name : kept) std::ofstream(writable + name) << "the player's";
    const std::string line = publish("UserDefault.xml", {{"Teaching", "patched"}, {save, "patched"}});
    patchFolder.write("patch.lst", line);
    EXPECT_EQ(runPatchStep(), myHttpRequest::RESULT_UNZIPPED);
    for (const std::string& name : kept) EXPECT_EQ(krpatchtest::ReadAll(writable + name), "the player's") << name;
    EXPECT_TRUE(fs::exists(patch + "UserDefault.xml")) << "the archive";
    EXPECT_EQ(krpatchtest::ReadAll(patch + "Teaching"), "patched");
    EXPECT_EQ(krpatchtest::ReadAll(patch + save), "patched");
}

TEST_F(PatchServerTest, ADownloadStopsAtItsListedSize) {
    // The declared size makes the entry stored rather than deflated. 200000 equal bytes would
    // otherwise shrink far below the listed 4096 and the limit would never be reached.
    std::string line = publish("p6.zip", {{"Music/theme.mp3", std::string(200000, 'm'), 0, 200000}});
    const std::size_t listed = 4096;
    // Everything from the last comma on is kept, giving "p6.zip,4096," and the real MD5.
    line = "p6.zip," + std::to_string(listed) + line.substr(line.rfind(','));
    patchFolder.write("patch.lst", line);
    EXPECT_EQ(runPatchStep(), myHttpRequest::RESULT_NO_RESPONSE) << "a longer reply fails the transfer";
    EXPECT_LE(GetResponseDataSize(), static_cast<int>(listed)) << "no more than the listed size is taken in";
    EXPECT_FALSE(fs::exists(patch + "p6.zip"));
}

TEST_F(PatchServerTest, MissingFilesAndListsWithUnsafeNamesFail) {
    struct Case {
        const char* what;
        std::string list;  // empty: no list at all
        int result;
    };
    const Case cases[] = {
        {"no list on the server", "", myHttpRequest::RESULT_NO_RESPONSE},
        {"listed archive missing", "gone.zip,10,00000000000000000000000000000000", myHttpRequest::RESULT_NO_RESPONSE},
        {"name leaving the folder", "../p.zip,10,00000000000000000000000000000000", myHttpRequest::RESULT_NO_RESPONSE},
        {"absolute name", "/etc/passwd,10,00000000000000000000000000000000", myHttpRequest::RESULT_NO_RESPONSE},
    };
    for (const Case& c : cases) {
        // Clears the list of the case before. Removing a file that is not there is no error, so
        // the first round passes too.
        fs::remove(patchFolder.path() + "patch.lst");
        if (!c.list.empty()) patchFolder.write("patch.lst", c.list);
        // The first case fails while fetching the list; the others get past it and fail on the
        // archive. The code is the same, so the case's text tells them apart.
        EXPECT_EQ(runPatchStep(), c.result) << c.what;
    }
}
