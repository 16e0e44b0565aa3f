// Forged money and requests the server never offered: each is refused and adds nothing to the store.
#include "ServerFixture.h"

using namespace servertest;

// The requests below carry tokens made over their own values, so each refusal has to come from a
// rule about the content and not from the token check.
TEST_F(ServerFixture, ForgedOrUnofferedRequestsAreRefusedAndAddNothing) {
    const std::uint32_t uid = registerPlayer("owner", "00aa");
    const std::string id = std::to_string(uid), time = std::to_string(kNow);
    const Json::Value order = call("Tencent", "createOrder", {{"uid", id}, {"openid", "o"}, {"param", "1"}, {"time", time}},
                                   {"uid", "openid", "param", "time"});
    ASSERT_EQ(order["status"].asInt(), 1) << "an order for the 60 gold pack";
    const std::string orderId = order["token_id"].asString();
    // This order's param names no pack, so there is no pack to hold its top-up to; the largest
    // pack is the limit instead, and the row below asks for 3281 to go past it.
    const std::string otherOrderId =
        call("Tencent", "createOrder", {{"uid", id}, {"openid", "o"}, {"param", "host text"}, {"time", time}},
             {"uid", "openid", "param", "time"})["token_id"].asString();
    const std::vector<std::string> goldChange = {"uid", "type", "change", "mac", "ps", "time"};
    // Only the amount and the mac vary. With "60" and "00aa" this would be a valid payment, so a
    // row that changes one of them is refused for that value alone.
    const auto gold = [&](const std::string& change, const std::string& mac) {
        return std::vector<Field>{{"uid", id}, {"type", "1"}, {"change", change}, {"mac", mac}, {"ps", "pay#0"}, {"time", time}};
    };
    // Taken after both orders are made, so that whatever they wrote is part of the state the rows
    // must leave alone.
    const Json::Value before = server->stateSnapshot();
    struct Case {
        const char* name;
        const char* module;
        const char* action;
        std::vector<Field> fields;
        std::vector<std::string> signedFields;
    } cases[] = {
        {"a payment of no pack on sale", "Money", "index", gold("61", "00aa"), goldChange},
        {"a payment past every pack", "Money", "index", gold("2147483366", "00aa"), goldChange},
        {"a gold change from another device", "Money", "index", gold("60", "00bb"), goldChange},
        {"a top-up past its order's pack", "Tencent", "addGold",
         {{"uid", id}, {"openid", "o"}, {"gold", "61"}, {"token_id", orderId}, {"time", time}},
         {"uid", "openid", "gold", "token_id", "time"}},
        {"a top-up of an order naming no pack past the largest pack", "Tencent", "addGold",
         {{"uid", id}, {"openid", "o"}, {"gold", "3281"}, {"token_id", otherOrderId}, {"time", time}},
         {"uid", "openid", "gold", "token_id", "time"}},
        {"an address for a draw nobody was given", "Round", "postInfo",
         {{"id", "1"}, {"addr", "a"}, {"name", "n"}, {"phone", "p"}, {"post", "z"}, {"time", time}},
         {"id", "addr", "name", "phone", "post", "time"}},
        {"a sign-in prize of an invented month", "Sign", "receive",
         {{"uid", id}, {"day", "1"}, {"month", "abcdefg"}, {"time", time}}, {"uid", "day", "month", "time"}},
        {"a sign-in prize of month 13", "Sign", "receive",
         {{"uid", id}, {"day", "1"}, {"month", "2026-13"}, {"time", time}}, {"uid", "day", "month", "time"}},
        {"a sign-in record of a month that is no month", "Sign", "signRecord",
         {{"uid", id}, {"month", "2026-1x"}, {"time", time}}, {"uid", "month", "time"}},
        {"a nickname that is not UTF-8", "User", "newgame",
         {{"nickname", "x\xff\xfe\xc3"}, {"mac", "00cc"}, {"os", "android"}}, {"nickname", "mac", "os"}},
        {"a lottery draw without chances", "Round", "round", {{"uid", id}, {"time", time}}, {"uid", "time"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value reply = call(c.module, c.action, c.fields, c.signedFields);
        EXPECT_EQ(reply["status"].asInt(), 0);
        EXPECT_TRUE(reply["info"].isString());
        // The whole state is compared after each row, so a failure names the row that wrote
        // something, and the rows do not depend on their order.
        EXPECT_EQ(server->stateSnapshot(), before);
    }
    // Reading a month's record writes nothing either.
    EXPECT_EQ(call("Sign", "signRecord", {{"uid", id}, {"month", "2026-02"}, {"time", time}}, {"uid", "month", "time"})["status"].asInt(), 1);
    EXPECT_EQ(server->stateSnapshot(), before);
    // What was offered is still taken.
    EXPECT_EQ(call("Tencent", "addGold", {{"uid", id}, {"openid", "o"}, {"gold", "60"}, {"token_id", orderId}, {"time", time}},
                   {"uid", "openid", "gold", "token_id", "time"})["gold"].asString(), "60");
}

TEST_F(ServerFixture, ARankingAnswersOnePageAtMost) {
    // Players are put into the state directly, which spares 120 registrations over HTTP.
    server->editState([](korvath::server::ServerState& state) {
        for (int i = 0; i < 120; ++i) state.addPlayer("p" + std::to_string(i), "m", 0);
    });
    const std::uint32_t uid = registerPlayer("asker");
    const Json::Value reply = call("Rank", "GetRank",
                                   {{"uid", std::to_string(uid)}, {"rank", "endlessScore"}, {"value", "7"}, {"start", "1"},
                                    {"end", "2147483647"}, {"time", std::to_string(kNow)}},
                                   {"uid", "rank", "value", "start", "end", "time"});
    EXPECT_EQ(reply["status"].asInt(), 1);
    // Places 1 to 2147483647 are asked for and 120 + 1 = 121 players exist, yet 100 entries come
    // back: the server limits the page, whatever the end says.
    EXPECT_EQ(reply["info"].size(), 100u);
    // The score of 7 arrives with this very request, so it has to be counted before the page is
    // put together. Entries are keyed by their place, written as a string.
    EXPECT_EQ(reply["info"]["1"]["nickname"].asString(), "asker") << "the best score leads";
}

TEST_F(ServerFixture, DrawAndOrderIdsFollowTheSeedAndAreUnguessableWithout) {
    // Starts a server on an empty store with the given seed and returns one draw id and one order
    // id joined by a slash. The store has to be new each time, so that equal seeds start from
    // equal states and the player gets the same uid.
    const auto idsOf = [&](std::optional<std::uint64_t> seed) {
        server->stop();
        server.reset();
        // The server is stopped and destroyed first, so the database is no longer open when its
        // files go. The SQLite side files ending in -wal and -shm go too, since they belong to the
        // old database and must not sit beside a new one.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbFile + suffix);
        seedOption = seed;
        startServer();
        const std::uint32_t uid = registerPlayer("drawer");
        // A draw without a chance is refused, so the new player is given one.
        server->editState([uid](korvath::server::ServerState& state) { (*state.player(uid))["chances"] = 1; });
        const std::string id = std::to_string(uid), time = std::to_string(kNow);
        const Json::Value draw = call("Round", "round", {{"uid", id}, {"time", time}}, {"uid", "time"});
        const Json::Value order = call("Tencent", "createOrder", {{"uid", id}, {"openid", "o"}, {"param", "1"}, {"time", time}},
                                       {"uid", "openid", "param", "time"});
        // A refused draw has no logid, which reads as 0. Without this check, two failed draws
        // would count as equal ids for the seeded case.
        EXPECT_GT(draw["logid"].asInt(), 0);
        return std::to_string(draw["logid"].asInt()) + "/" + order["token_id"].asString();
    };
    EXPECT_EQ(idsOf(7), idsOf(7));
    // It is enough that one of the two ids differs, since the joined text is compared.
    EXPECT_NE(idsOf(std::nullopt), idsOf(std::nullopt));
}
