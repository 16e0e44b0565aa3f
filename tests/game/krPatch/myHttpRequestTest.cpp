// Download results of one patch request, with the patch server scripted by the engine's fake transport.
#include "game/krPatch/PatchFixture.h"
#include "game/krPatch/ZipBuilder.h"

#include "engine/FakeHttpTransport.h"
#include "support/TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/CMyUtils.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using krpatchtest::PatchFixture;

namespace {

// One digit of an MD5 changed.
std::string offByOneDigit(std::string md5) {
    // Needs at least six characters. The sixth turns from '0' to '1', or from anything else to
    // '0', so the result never equals the input.
    md5[5] = md5[5] == '0' ? '1' : '0';
    return md5;
}

// Tests start a request, script the server's answer on the fake transport, then let finish run the
// request to its result code. The fake also keeps the transfers it was asked for, which shows what
// was, or was not, fetched.
class myHttpRequestTest : public PatchFixture {
protected:
    void SetUp() override {
        useTransport(fake);
        writable = engine::FileUtils::getInstance().writablePath();
        // Built in a folder of its own: test processes run side by side and share the temp folder.
        const testsupport::TempDir source;
        ASSERT_TRUE(krpatchtest::WriteZip(source.path() + "source.zip", {{"res/", ""}, {"res/new.txt", "NEW"}}));
        // The archive is held in memory from here on, so tests hand its bytes to the fake and need
        // nothing from the source folder.
        archive = krpatchtest::ReadAll(source.path() + "source.zip");
        ASSERT_FALSE(archive.empty());
    }
    void TearDown() override {
        fake->close();
        PatchFixture::TearDown();
    }

    // Created with the fixture, so it exists before SetUp hands it over. The fixture keeps its own
    // reference to script replies and read the transfers.
    std::shared_ptr<engine::FakeHttpTransport> fake = std::make_shared<engine::FakeHttpTransport>();
    std::string writable;
    std::string archive;
};

}  // namespace

TEST_F(myHttpRequestTest, PlainFileIsSavedWith99) {
    Download download;
    download.request->getFile("http://patch.example/Patch", "patch.lst", writable);
    // Nothing has been answered yet, so the request must still be running.
    EXPECT_EQ(download.request->getResultCode(), myHttpRequest::RESULT_RUNNING);
    fake->respond(200, "a.zip,3,abc\n");
    EXPECT_EQ(finish(download), myHttpRequest::RESULT_SAVED);
    // The target hears one code in all: 99, the value of RESULT_SAVED.
    EXPECT_EQ(download.probe->codes, std::vector<int>{99});
    EXPECT_EQ(krpatchtest::ReadAll(writable + "patch.lst"), "a.zip,3,abc\n");
    ASSERT_EQ(fake->transfers().size(), 1u);
    // The base URL was given without a final slash, so the request has to put one before the name.
    EXPECT_EQ(fake->transfers()[0].url, "http://patch.example/Patch/patch.lst");
    EXPECT_EQ(fake->transfers()[0].method, engine::HttpMethod::Get);
}

TEST_F(myHttpRequestTest, ArchiveResults) {
    const std::string md5 = CMyUtils::md5hashfile(archive);
    const int size = static_cast<int>(archive.size());
    // status and body are what the server sends; size and md5 are what the list promised.
    struct Case {
        const char* what;
        long status;
        std::string body;
        int size;
        std::string md5;
        int result;
        bool archiveKept;
    };
    // Results are written as numbers: 0 unpacked, -1 no response, -2 check failed, -3 unpacking
    // failed. "size off by one" lists a byte more than arrives, so the transfer limit is not
    // exceeded and the check itself must notice. "not an archive" lists its true size of 9 and
    // true MD5, so it passes the check and fails only in the unpacker.
    const Case cases[] = {
        {"checked and unpacked", 200, archive, size, md5, 0, true},
        {"MD5 off by one digit", 200, archive, size, offByOneDigit(md5), -2, true},
        {"size off by one", 200, archive, size + 1, md5, -2, true},
        {"MD5 in capitals", 200, archive, size, "ABC", -2, true},
        {"not an archive", 200, "not a zip", 9, CMyUtils::md5hashfile("not a zip"), -3, true},
        {"server status 404", 404, archive, size, md5, -1, false},
        {"server status 500", 500, "", 1, CMyUtils::md5hashfile(""), -1, false},
        {"an empty reply", 200, "", 1, md5, -2, true},
    };
    const std::string patch = writable + "patch/";
    for (const Case& c : cases) {
        // Without this, p1.zip or res/new.txt from an earlier case would satisfy the checks of a
        // later one.
        fs::remove_all(patch);
        Download download;
        download.request->getFileAndUnzip("http://patch.example/Patch/", "p1.zip", writable, c.size, c.md5);
        fake->respond(c.status, c.body);
        EXPECT_EQ(finish(download), c.result) << c.what;
        EXPECT_EQ(download.probe->codes.size(), 1u) << c.what;
        // The listed size travels with the request as the limit on the reply's body.
        EXPECT_EQ(fake->transfers().back().maxBodyBytes, static_cast<uint64_t>(c.size)) << c.what;
        EXPECT_EQ(fs::exists(patch + "p1.zip"), c.archiveKept) << c.what;
        EXPECT_EQ(fs::exists(patch + "res/new.txt"), c.result == 0) << c.what;
    }
    EXPECT_EQ(krpatchtest::ReadAll(patch + "p1.zip"), "") << "the last download saved its empty body";
}

TEST_F(myHttpRequestTest, AListedSizeBelowOneIsNoArchiveAndNothingIsFetched) {
    for (int size : {0, -1}) {
        Download download;
        download.request->getFileAndUnzip("http://patch.example/Patch/", "p1.zip", writable, size, "x");
        // The refusal comes within the call itself, so the code is there without finish.
        EXPECT_EQ(download.probe->codes, std::vector<int>{myHttpRequest::RESULT_CHECK_FAILED}) << size;
    }
    // Two steps give a transfer put off to a later frame the chance to show up.
    app.step(2);
    EXPECT_TRUE(fake->transfers().empty());
}

TEST_F(myHttpRequestTest, TransportFailureIsNoResponse) {
    Download download;
    // The size is 1 because anything lower is refused before the transport is asked.
    download.request->getFileAndUnzip("http://patch.example/Patch/", "p1.zip", writable, 1, "x");
    fake->fail("connection refused");
    EXPECT_EQ(finish(download), myHttpRequest::RESULT_NO_RESPONSE);
}

TEST_F(myHttpRequestTest, HostileArchiveFromTheServerFailsToUnpackAndWritesNothingOutside) {
    const testsupport::TempDir source;
    const std::string hostileZip = source.path() + "hostile.zip";
    ASSERT_TRUE(krpatchtest::WriteZip(hostileZip, {{"../escaped.txt", "evil"}}));
    const std::string bytes = krpatchtest::ReadAll(hostileZip);
    Download download;
    // Size and MD5 are the hostile archive's true ones, so the check passes and the unpacker is
    // what has to refuse.
    download.request->getFileAndUnzip("http://patch.example/Patch/", "p2.zip", writable,
                                      static_cast<int>(bytes.size()), CMyUtils::md5hashfile(bytes));
    fake->respond(200, bytes);
    EXPECT_EQ(finish(download), myHttpRequest::RESULT_UNZIP_FAILED);
    EXPECT_FALSE(fs::exists(fs::path(writable).parent_path().parent_path() / "escaped.txt"));
}

TEST_F(myHttpRequestTest, NamesThatAreNotPlainAreRefusedBeforeAnyDownload) {
    // A parent folder, an absolute path, a backslash, a query and an empty name: each is refused
    // inside getFile, before finish could run.
    for (const char* name : {"../p1.zip", "/etc/passwd", "a\\b.zip", "p1.zip?x", ""}) {
        Download download;
        download.request->getFile("http://patch.example/Patch/", name, writable);
        EXPECT_EQ(download.request->getResultCode(), myHttpRequest::RESULT_NO_RESPONSE) << name;
        EXPECT_EQ(download.probe->codes, std::vector<int>{-1}) << name;
    }
    app.step(2);
    EXPECT_TRUE(fake->transfers().empty());
}

TEST_F(myHttpRequestTest, AFileThatCannotBeCreatedIsAFailure) {
    // The local folder is a file, so nothing can be saved below it.
    std::ofstream(writable + "blocker") << "x";
    Download download;
    download.request->getFile("http://patch.example/Patch/", "patch.lst", writable + "blocker");
    // The transfer itself succeeds, so the failure can only come from saving; it shares its code
    // with a lost connection.
    fake->respond(200, "data");
    EXPECT_EQ(finish(download), myHttpRequest::RESULT_NO_RESPONSE);
}

TEST_F(myHttpRequestTest, TheTargetIsHeldUntilTheRequestGoes) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it must be taken off again before this
    // test returns.
    engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    engine::WeakRef<krpatchtest::ResultProbe> probe;
    {
        Download download;
        // The weak reference tells whether the probe is alive without keeping it so. Once the
        // download's own reference is dropped, the request's is the one left.
        probe.reset(download.probe.get());
        download.probe.reset();
        app.step();
        EXPECT_TRUE(probe) << "the request retains its target";
    }
    // A frame passes after the download is gone, so a release put off to the end of a frame has
    // happened before the checks.
    app.step();
    engine::Log::setSink(nullptr);
    EXPECT_FALSE(probe);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("release target") != std::string::npos; }),
              lines.end());
}
