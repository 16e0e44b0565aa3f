// The server's fault modes, each on the next matching request only.
#include "ServerFixture.h"

using namespace servertest;
using korvath::server::Fault;

TEST_F(ServerFixture, EachFaultSpoilsOneReplyTheWayItSays) {
    const std::uint32_t uid = registerPlayer("faulty");
    // Each payment signed anew: the very same request sent again would only get its first answer.
    std::int64_t time = kNow;
    // Each call credits 60 gold and steps the time before using it, so the first request is signed
    // for kNow + 1 and the next for kNow + 2. The raw HTTP result is returned unparsed, since a
    // dropped connection leaves nothing to parse and a 500 shows in the HTTP status.
    const auto spend = [&] { return post("Money", "index", {{"uid", std::to_string(uid)}, {"type", "1"}, {"change", "60"},
                                                            {"mac", "00aa"}, {"ps", "pay#0"}, {"time", std::to_string(++time)}},
                                         {"uid", "type", "change", "mac", "ps", "time"}); };
    // An unspoiled payment has to succeed first; otherwise the odd replies below could come from a
    // bad request and not from the fault.
    const Json::Value good = parseJson(spend()->body);
    ASSERT_EQ(good["status"].asInt(), 1);

    server->injectFault({Fault::BadToken, "Money", "index"});
    EXPECT_EQ(parseJson(spend()->body)["token"].asString(), std::string(32, '0'));

    server->injectFault({Fault::WrongTypes, "Money", "index"});
    const Json::Value wrong = parseJson(spend()->body);
    EXPECT_TRUE(wrong["status"].isArray());
    EXPECT_TRUE(wrong["info"].isObject());
    EXPECT_TRUE(wrong["money"].isArray());

    for (auto [fault, status] : {std::pair{Fault::StatusZero, 0}, std::pair{Fault::StatusTwo, 2}}) {
        server->injectFault({fault, "Money", "index"});
        EXPECT_EQ(parseJson(spend()->body)["status"].asInt(), status);
    }

    server->injectFault({Fault::Http500, "Money", "index"});
    EXPECT_EQ(spend()->status, 500);

    server->injectFault({Fault::Drop, "Money", "index"});
    // A broken connection gives an httplib result that holds no response and tests false, so this
    // one must not be dereferenced as the others are.
    EXPECT_FALSE(spend()) << "the connection breaks off";

    // A replay sends the previous reply: the money figure of the change before.
    const Json::Value before = parseJson(spend()->body);
    server->injectFault({Fault::Replay, "Money", "index"});
    const Json::Value replayed = parseJson(spend()->body);
    EXPECT_EQ(replayed["money"].asUInt(), before["money"].asUInt());
    // The payment behind the replayed reply was still made. With a balance of M in before, it
    // brought the store to M + 60 while its reply said M, and this payment brings it to M + 120.
    EXPECT_EQ(parseJson(spend()->body)["money"].asUInt(), before["money"].asUInt() + 120);

    // A fault for another route leaves this one alone, and each fault is used up.
    server->injectFault({Fault::StatusZero, "Round", ""});
    EXPECT_EQ(parseJson(spend()->body)["status"].asInt(), 1);
    // The Money request did not match the Round fault, so that fault is still waiting and has to
    // be cleared before a Round route is called.
    server->clearFaults();
    EXPECT_EQ(call("Round", "chance", {{"uid", std::to_string(uid)}, {"time", std::to_string(kNow)}}, {"uid", "time"})["status"].asInt(), 1);
}

TEST_F(ServerFixture, EmptyObjectsCanBeSentAsPhpSendsThem) {
    const std::uint32_t uid = registerPlayer("lonely");
    // One player is registered, so a page that starts at place 2 has no entries, and the empty
    // info is where the two reply shapes differ. PHP encodes an empty array as [], not as {}.
    const std::vector<Field> fields = {{"uid", std::to_string(uid)}, {"rank", "endlessScore"}, {"value", "0"},
                                       {"start", "2"}, {"end", "10"}, {"time", std::to_string(kNow)}};
    const std::vector<std::string> signedFields = {"uid", "rank", "value", "start", "end", "time"};
    EXPECT_TRUE(call("Rank", "GetRank", fields, signedFields)["info"].isObject());
    server->injectFault({Fault::EmptyArrays, "Rank", "GetRank"});
    const Json::Value reply = call("Rank", "GetRank", fields, signedFields);
    EXPECT_TRUE(reply["info"].isArray());
    EXPECT_EQ(reply["info"].size(), 0u);
}

TEST_F(ServerFixture, ADelayedReplyComesLateAndStopGivesUpAtOnce) {
    server->injectFault({Fault::Delay, "Base", "", 1, std::chrono::milliseconds(300)});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(call("Base", "getTimeStamp", {}, {})["status"].asInt(), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));

    server->injectFault({Fault::Delay, "Base", "", 1, std::chrono::seconds(30)});
    std::thread waiting([&] { post("Base", "getTimeStamp", {}, {}); });
    // The request must have reached the server before stop is called, or there would be no 30
    // second wait to give up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto stopping = std::chrono::steady_clock::now();
    server->stop();
    // Joined before the time is read, so the 5 second limit covers both stop and the end of the
    // held-up request.
    waiting.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
}

TEST_F(ServerFixture, ARefusalChangesNothingAndTheOtherSpoiledRepliesFollowAChange) {
    const std::uint32_t uid = registerPlayer("counted");
    struct Case {
        Fault fault;
        // Balance in the store after the row. It is a running sum, so the order of the rows
        // matters: Refuse leaves 0, StatusZero makes 0 + 60 = 60, and Replay ends at 240 + 60 =
        // 300.
        std::uint32_t goldAfter;
    } cases[] = {
        {Fault::Refuse, 0}, {Fault::StatusZero, 60}, {Fault::BadToken, 120}, {Fault::Http500, 180},
        {Fault::Drop, 240}, {Fault::Replay, 300},
    };
    std::int64_t time = kNow;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        server->injectFault({c.fault, "Money", "index"});
        // The result is ignored because a dropped reply has nothing to read; the store tells
        // whether the change was made.
        post("Money", "index", {{"uid", std::to_string(uid)}, {"type", "1"}, {"change", "60"}, {"mac", "00aa"},
                                {"ps", "pay#0"}, {"time", std::to_string(++time)}},
             {"uid", "type", "change", "mac", "ps", "time"});
        EXPECT_EQ(storedGold(uid), c.goldAfter);
    }
    server->injectFault({Fault::Refuse, "Money", "index"});
    const Json::Value refused = changeGold(uid, 60, "pay#0", ++time);
    EXPECT_EQ(refused["status"].asInt(), 0);
    EXPECT_TRUE(refused["info"].isString());
}

TEST_F(ServerFixture, ADelayedReplyHoldsUpNoOtherRequestAndItsChangeIsMadeAtOnce) {
    const std::uint32_t uid = registerPlayer("slow");
    server->injectFault({Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(1500)});
    std::thread waiting([&] {
        ServerFixture::post("Money", "index",
                            {{"uid", std::to_string(uid)}, {"type", "1"}, {"change", "60"}, {"mac", "00aa"},
                             {"ps", "pay#0"}, {"time", std::to_string(kNow)}},
                            {"uid", "type", "change", "mac", "ps", "time"});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // A client with its own connection, so that a wait here can only come from the server.
    httplib::Client other("127.0.0.1", server->port());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(other.Post("/game.php?m=Base&a=getTimeStamp", "", "application/x-www-form-urlencoded"));
    // About 1300 of the 1500 ms are left when this request starts, so an answer within 1000 ms did
    // not wait for the delayed one.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
    // Read before the join, while the payment's reply is still held back, to show that the change
    // comes ahead of the delay.
    EXPECT_EQ(storedGold(uid), 60u);
    waiting.join();
}
