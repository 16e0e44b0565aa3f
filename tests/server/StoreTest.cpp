// The store under the server: a damaged file refuses to start and stays as it was, a store
// that cannot be written answers status 0, and the state file of earlier servers is imported once.
#include "ServerFixture.h"

#include "server/SqliteStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace servertest;
using korvath::server::GameServer;
using korvath::server::ServerOptions;
using korvath::server::StoreError;

namespace {
// Binary mode keeps the bytes as they are on disk. A missing file also reads as an empty string,
// so comparing with "" does not prove that the file exists.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Unlike startServer(), this leaves request recording, the zone and the seed at their defaults and
// fixes the clock at kNow, so changing the fixture's `now` has no effect on these servers.
ServerOptions storeAt(const std::string& file) {
    ServerOptions options;
    options.dbFile = file;
    options.listDir = std::string(KORVATH_SOURCE_TREE) + "/content/lists";
    options.api.clientSalt = kClientSalt;
    options.api.serverSalt = kServerSalt;
    options.api.now = [] { return kNow; };
    options.logRequests = false;
    return options;
}
}  // namespace

TEST_F(ServerFixture, ADamagedStoreRefusesToStartAndIsLeftAsItWas) {
    registerPlayer("keeper");
    // The server is destroyed before its file is read and overwritten, so it no longer has the
    // store open.
    server->stop();
    server.reset();
    const std::string good = bytesOf(dbFile);
    ASSERT_GT(good.size(), 4096u);
    std::string flipped = good;
    // An SQLite file begins with a 100-byte header. Starting at offset 100 leaves it whole, so the
    // file still presents itself as a database, while bytes 100, 107, 114 and so on are inverted
    // through all its pages.
    for (std::size_t i = 100; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut to half", good.substr(0, good.size() / 2)},
        {"pages overwritten", flipped},
        {"not a database", std::string(3000, 'x')},
        {"empty", ""},
    };
    // The empty case matters because SQLite itself takes a zero-length file for a new database;
    // here an existing empty file has to be refused, while a missing one is created.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(dbFile, std::ios::binary | std::ios::trunc) << c.bytes; }
        // The braces above close the stream, so the damaged bytes are on disk before the server
        // opens them. The constructor itself must throw; start() is not reached.
        EXPECT_THROW(GameServer{storeAt(dbFile)}, StoreError);
        EXPECT_EQ(bytesOf(dbFile), c.bytes);
    }
}

TEST_F(ServerFixture, AStoreThatCannotBeWrittenAnswersStatusZeroAndKeepsItsRecords) {
    const std::uint32_t uid = registerPlayer("reader");
    ASSERT_EQ(changeGold(uid, 60, "pay#0")["status"].asInt(), 1);
    server->stop();
    server.reset();
    // An SQLite URI with mode=ro lets the server open and read the store while every write to it
    // fails.
    GameServer readOnly(storeAt("file:" + dbFile + "?mode=ro"));
    ASSERT_GT(readOnly.start(), 0);
    // call() and changeGold() go through `client`, so replacing it sends them to this server. The
    // fixture's own `server` is null from here on, which rules out storedGold(); the state is read
    // from `readOnly` instead.
    client = std::make_unique<httplib::Client>("127.0.0.1", readOnly.port());
    const Json::Value before = readOnly.stateSnapshot();
    // This request succeeds without a writable store, which shows that the server is answering and
    // that the refusals below come from the writes.
    EXPECT_EQ(call("Round", "chance", {{"uid", std::to_string(uid)}, {"time", std::to_string(kNow)}}, {"uid", "time"})["status"].asInt(), 1);
    const Json::Value refused = changeGold(uid, 60, "pay#0", kNow + 1);
    EXPECT_EQ(refused["status"].asInt(), 0);
    EXPECT_FALSE(refused.isMember("token"));
    EXPECT_EQ(call("User", "newgame", {{"nickname", "writer"}, {"mac", "00bb"}, {"os", "android"}},
                   {"nickname", "mac", "os"})["status"].asInt(), 0);
    // Comparing the whole snapshot also catches a change that was kept in memory after its write
    // had failed.
    EXPECT_EQ(readOnly.stateSnapshot(), before);
    readOnly.stop();
}

TEST_F(ServerFixture, TheStateFileOfEarlierServersIsImportedOnceAtTheFirstStart) {
    server->stop();
    server.reset();
    // The fixture's own folder already holds a store made by SetUp(), so the import gets a folder
    // with only the state file in it. The file is looked for beside the database.
    const std::string folderPath = folder.path() + "fresh/";
    std::filesystem::create_directories(folderPath);
    std::filesystem::copy_file(std::string(KORVATH_SOURCE_TREE) + "/tests/server/fixtures/server-state.json",
                               folderPath + "server-state.json");
    const std::string written = bytesOf(folderPath + "server-state.json");
    {
        // The import runs in the constructor, as start() is not called here. The scope destroys
        // this server before the files are checked and the same store is opened again.
        GameServer imported(storeAt(folderPath + "server.db"));
        const Json::Value state = imported.stateSnapshot();
        const Json::Value& alpha = state["players"]["1001"];
        EXPECT_EQ(alpha["nickname"].asString(), "阿尔法");
        EXPECT_EQ(alpha["gold"].asUInt(), 290u);
        EXPECT_EQ(alpha["bestScore"].asUInt(), 4321u);
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(alpha["warAwards"].size(), 1u);
        EXPECT_EQ(alpha["warAwards"][0].asInt(), 10);
        EXPECT_EQ(alpha["signs"]["2026-12"]["signed"][0].asInt(), 31);
        EXPECT_EQ(alpha["draws"][0]["gold"].asInt(), 288);
        EXPECT_EQ(alpha["profile"]["hero"].asString(), "vhero");
        EXPECT_TRUE(alpha["firstPayClaimed"].asBool());
        EXPECT_EQ(state["players"]["1002"]["invitedBy"].asUInt(), 1001u);
        EXPECT_EQ(state["players"]["1002"]["orders"].size(), 1u);
        EXPECT_EQ(state["wins"].size(), 1u);
        EXPECT_EQ(state["nextUid"].asUInt(), 1003u) << "uids go on from where they were";
    }
    // The imported file is renamed rather than deleted, and its bytes must not change on the way.
    EXPECT_FALSE(std::filesystem::exists(folderPath + "server-state.json"));
    EXPECT_EQ(bytesOf(folderPath + "server-state.json.imported"), written);

    // A file put back later is not read again: the store is the state now.
    std::filesystem::copy_file(folderPath + "server-state.json.imported", folderPath + "server-state.json");
    GameServer again(storeAt(folderPath + "server.db"));
    EXPECT_EQ(again.stateSnapshot()["players"].size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(folderPath + "server-state.json"));
}

TEST_F(ServerFixture, AStateFileThatCannotBeImportedStopsTheStartAndStaysAsItWas) {
    server->stop();
    server.reset();
    // SetUp() has already created a store here, and with one in place the state file would not be
    // read. SQLite's -wal and -shm companions go too; removing a file that does not exist is no
    // error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbFile + suffix);
    // The texts fail at different depths: the first is not complete JSON, the second is valid JSON
    // with text where a number belongs, and the third has the right types but files uid 1002 under
    // the key 1001.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"cut short", R"({"players": {"1001": {"uid": 1001, "nickname": "a")"},
        {"gold that is not a number", R"({"players": {"1001": {"uid": 1001, "nickname": "a", "gold": "abc"}}})"},
        {"a record under another uid", R"({"players": {"1001": {"uid": 1002, "nickname": "a"}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(folder.path() + "server-state.json", std::ios::trunc) << c.text; }
        EXPECT_THROW(GameServer{storeAt(dbFile)}, StoreError);
        EXPECT_EQ(bytesOf(folder.path() + "server-state.json"), c.text);
        // A database left by the failed start would make the next one skip the import, and the
        // player records would seem lost. The following case in this loop also relies on there
        // being none.
        EXPECT_FALSE(std::filesystem::exists(dbFile)) << "no empty store is left to start on next time";
    }
}
