// The server over loopback: registration, time, gold, the store and the list files.
#include "ServerFixture.h"

#include <fstream>
#include <sstream>

using namespace servertest;

TEST_F(ServerFixture, TheTimeIsTheServersClock) {
    EXPECT_EQ(call("Base", "getTimeStamp", {}, {})["time"].asInt64(), kNow);
    // The running server reads the fixture's clock on each request, so moving it needs no restart.
    now += 90;
    EXPECT_EQ(call("Base", "getTimeStamp", {}, {})["time"].asInt64(), kNow + 90);
}

TEST_F(ServerFixture, RegistrationGivesNewUidsAndKeepsThemInTheStore) {
    // The & and = would split the form field if they were not escaped on the way. In UTF-8 the
    // name takes 3 * 3 + 2 = 11 bytes, under the 13 that the next test sees refused.
    EXPECT_EQ(registerPlayer("甲乙&=丙"), 1001u);
    EXPECT_EQ(registerPlayer("second"), 1002u);
    const Json::Value state = server->stateSnapshot();
    EXPECT_EQ(state["players"]["1001"]["nickname"].asString(), "甲乙&=丙");
    EXPECT_EQ(state["players"]["1002"]["gold"].asUInt(), 0u);

    // A restarted server reads the same players back.
    server->stop();
    // The old server object is destroyed before a new one is started, so what the new one knows of
    // these players can only come from the store.
    server.reset();
    startServer();
    // The uid count goes on from the stored players: a server that began afresh would hand out
    // 1001 again.
    EXPECT_EQ(registerPlayer("third"), 1003u);
    EXPECT_EQ(server->stateSnapshot()["players"]["1001"]["nickname"].asString(), "甲乙&=丙");
}

TEST_F(ServerFixture, RegistrationRefusesWhatItCannotKeep) {
    registerPlayer("taken");
    struct Case {
        const char* name;
        std::string nickname;
        // Fields the token is computed over. The last row sends the os but leaves it out of the
        // token, so the token does not match what the server expects.
        std::vector<std::string> signedFields;
    } cases[] = {
        {"same nickname on another device", "taken", {"nickname", "mac", "os"}},
        {"empty nickname", "", {"nickname", "mac", "os"}},
        {"13 bytes", "abcdefghijklm", {"nickname", "mac", "os"}},
        {"token without the os", "fresh", {"nickname", "mac"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mac differs from that of the player registered above, which makes the first row a
        // clash of nicknames and not a registration sent again.
        const Json::Value reply = call("User", "newgame", {{"nickname", c.nickname}, {"mac", "00bb"}, {"os", "android"}},
                                       c.signedFields);
        EXPECT_EQ(reply["status"].asInt(), 0);
        EXPECT_TRUE(reply["info"].isString());
    }
    // Only "taken" is stored: no refused row left a partly made player behind.
    EXPECT_EQ(server->stateSnapshot()["players"].size(), 1u);
}

TEST_F(ServerFixture, ARegistrationSentAgainByItsDeviceGetsTheSameAccount) {
    const std::uint32_t uid = registerPlayer("again");
    // A balance of 7 tells the stored account from a fresh one, which would start with 0.
    server->editState([uid](korvath::server::ServerState& state) { (*state.player(uid))["gold"] = 7u; });
    const Json::Value reply = call("User", "newgame", {{"nickname", "again"}, {"mac", "00aa"}, {"os", "android"}},
                                   {"nickname", "mac", "os"});
    EXPECT_EQ(reply["status"].asInt(), 1);
    EXPECT_EQ(reply["info"]["uid"].asUInt(), uid);
    EXPECT_EQ(reply["info"]["gold"].asUInt(), 7u);
    EXPECT_EQ(server->stateSnapshot()["players"].size(), 1u);
}

TEST_F(ServerFixture, GoldChangesAreDecidedHere) {
    const std::uint32_t uid = registerPlayer("payer");
    // The rows share one player and build on each other, so goldAfter is the running balance: 0 +
    // 60 = 60, 60 - 30 = 30, then -31 is refused because 30 does not cover it, and 30 + 15 = 45.
    // The repeated war award is the same signed request, so it succeeds without a second credit. A
    // new row has to fit the balance left by the one above it.
    struct Case {
        const char* name;
        int change;
        const char* ps;
        std::int64_t time;
        int status;
        std::uint32_t goldAfter;
    } cases[] = {
        {"spend without gold", -10, "buy#silver#5000", kNow, 0, 0},
        {"payment", 60, "pay#0", kNow, 1, 60},
        {"spend", -30, "buy#endless_chongdian#3", kNow, 1, 30},
        {"spend past zero", -31, "buy#useGolgToRevive#", kNow, 0, 30},
        {"war award", 15, "war_award", kNow, 1, 45},
        {"the same war award again", 15, "war_award", kNow, 1, 45},
        {"war award of another size", 16, "war_award", kNow, 0, 45},
        {"lottery gold without a draw", 288, "dial_prize", kNow, 0, 45},
        {"a buy that gives gold", 10, "buy#silver#1", kNow, 0, 45},
        {"unknown purpose", 10, "gift", kNow, 0, 45},
        {"an old time", 60, "pay#0", kNow - 601, 0, 45},
        {"a time ahead", 60, "pay#0", kNow + 601, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value reply = changeGold(uid, c.change, c.ps, c.time);
        EXPECT_EQ(reply["status"].asInt(), c.status);
        EXPECT_EQ(storedGold(uid), c.goldAfter);
        // Refused rows end here; the balance and proof checks below are for accepted changes.
        if (c.status != 1) continue;
        // The proof over status, info, mac, type, money and the request's own time.
        EXPECT_EQ(reply["money"].asUInt(), c.goldAfter);
        EXPECT_EQ(reply["time"].asInt64(), c.time);
        // The values are joined without separators, and "00aa1" is the mac followed by the type.
        // For the payment row the text is "1", the info, "00aa", "1", "60" and then kNow in
        // decimal.
        EXPECT_EQ(reply["token"].asString(), proof("1" + reply["info"].asString() + "00aa1" +
                                                   std::to_string(c.goldAfter) + std::to_string(c.time)));
    }
}

TEST_F(ServerFixture, EveryRequestWithABadTokenIsRefusedAndChangesNothing) {
    const std::uint32_t uid = registerPlayer("player");
    const std::string id = std::to_string(uid);
    const std::string time = std::to_string(kNow);
    // Taken after the registration, so the comparison at the end covers the player's record along
    // with the rest of the state.
    const Json::Value before = server->stateSnapshot();
    struct Case {
        const char* module;
        const char* action;
        std::vector<Field> fields;
    } cases[] = {
        {"Money", "index", {{"uid", id}, {"type", "1"}, {"change", "60"}, {"mac", "m"}, {"ps", "pay#0"}, {"time", time}}},
        {"User", "startGame", {{"uid", id}, {"hero", "9001:2"}, {"time", time}}},
        {"Rank", "GetRank", {{"uid", id}, {"rank", "endlessScore"}, {"value", "5"}, {"start", "1"}, {"end", "10"}, {"time", time}}},
        {"Honour", "AlterSampleData", {{"uid", id}, {"honour", "5"}}},
        {"PayFirst", "getPrize", {{"uid", id}, {"time", time}}},
        {"Invite", "prize", {{"uid", id}, {"class", "1"}, {"time", time}}},
        {"Round", "addRound", {{"uid", id}, {"time", time}}},
        {"Sign", "sign", {{"uid", id}, {"time", time}}},
        {"Tencent", "createOrder", {{"uid", id}, {"openid", "o"}, {"param", "p"}, {"time", time}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + "/" + c.action);
        std::vector<Field> fields = c.fields;
        // The token is added by hand to a copy of the row's fields, and the list of signed fields
        // stays empty in the call, so the wrong token is the one sent.
        fields.push_back({"token", std::string(32, 'a')});
        const Json::Value reply = call(c.module, c.action, fields, {});
        EXPECT_EQ(reply["status"].asInt(), 0);
        // The exact text matters, because some rows would be refused anyway: the gold change names
        // a mac that is not the player's, and the gift is claimed by a player who has not paid.
        // This message shows that the token is checked before those rules.
        EXPECT_EQ(reply["info"].asString(), "token错误");
    }
    EXPECT_EQ(server->stateSnapshot(), before);
}

TEST_F(ServerFixture, UnknownRoutesAreNotFound) {
    const auto result = post("Base", "nothing", {}, {});
    ASSERT_TRUE(result);
    // An unknown route is an HTTP error, unlike a refused request, which gets a JSON reply with
    // status 0.
    EXPECT_EQ(result->status, 404);
}

TEST_F(ServerFixture, TheListsAreServedAsShipped) {
    for (const char* name : {"exchange_andriod.xml", "activitycache.xml"}) {
        SCOPED_TRACE(name);
        const auto result = client->Get((std::string("/korvath/") + name).c_str());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        std::ifstream file(std::string(KORVATH_SOURCE_TREE) + "/content/lists/" + name);
        std::stringstream shipped;
        shipped << file.rdbuf();
        // Compared byte for byte with the file in the source tree, so a server that parsed the
        // list and wrote it out again would fail here.
        EXPECT_EQ(result->body, shipped.str());
    }
    // A name that is not one of the lists is not found under this path, even though a patch folder
    // may hold a file called patch.lst.
    const auto missing = client->Get("/korvath/patch.lst");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}
