// The server's fault modes, each on the next matching request only.
#include "ServerFixture.h"

#include <json/reader.h>

#include <sstream>

using namespace servertest;
using korvath::server::Fault;

namespace {
Json::Value parse(const std::string& text) {
    Json::Value value;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    Json::parseFromStream(builder, in, &value, &errors);
    return value;
}
}  // namespace

TEST_F(ServerFixture, EachFaultSpoilsOneReplyTheWayItSays) {
    const std::uint32_t uid = registerPlayer("faulty");
    const auto spend = [&] { return post("Money", "index", {{"uid", std::to_string(uid)}, {"type", "1"}, {"change", "5"},
                                                            {"mac", "00aa"}, {"ps", "pay#0"}, {"time", std::to_string(kNow)}},
                                         {"uid", "type", "change", "mac", "ps", "time"}); };
    const Json::Value good = parse(spend()->body);
    ASSERT_EQ(good["status"].asInt(), 1);

    server->injectFault({Fault::BadToken, "Money", "index"});
    EXPECT_EQ(parse(spend()->body)["token"].asString(), std::string(32, '0'));

    server->injectFault({Fault::WrongTypes, "Money", "index"});
    const Json::Value wrong = parse(spend()->body);
    EXPECT_TRUE(wrong["status"].isArray());
    EXPECT_TRUE(wrong["info"].isObject());
    EXPECT_TRUE(wrong["money"].isArray());

    for (auto [fault, status] : {std::pair{Fault::StatusZero, 0}, std::pair{Fault::StatusTwo, 2}}) {
        server->injectFault({fault, "Money", "index"});
        EXPECT_EQ(parse(spend()->body)["status"].asInt(), status);
    }

    server->injectFault({Fault::Http500, "Money", "index"});
    EXPECT_EQ(spend()->status, 500);

    server->injectFault({Fault::Drop, "Money", "index"});
    EXPECT_FALSE(spend()) << "the connection breaks off";

    // A replay sends the previous reply: the money figure of the change before.
    const Json::Value before = parse(spend()->body);
    server->injectFault({Fault::Replay, "Money", "index"});
    const Json::Value replayed = parse(spend()->body);
    EXPECT_EQ(replayed["money"].asUInt(), before["money"].asUInt());
    EXPECT_EQ(parse(spend()->body)["money"].asUInt(), before["money"].asUInt() + 10);

    // A fault for another route leaves this one alone, and each fault is used up.
    server->injectFault({Fault::StatusZero, "Round", ""});
    EXPECT_EQ(parse(spend()->body)["status"].asInt(), 1);
    server->clearFaults();
    EXPECT_EQ(call("Round", "chance", {{"uid", std::to_string(uid)}, {"time", std::to_string(kNow)}}, {"uid", "time"})["status"].asInt(), 1);
}

TEST_F(ServerFixture, EmptyObjectsCanBeSentAsPhpSendsThem) {
    const std::uint32_t uid = registerPlayer("lonely");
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
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto stopping = std::chrono::steady_clock::now();
    server->stop();
    waiting.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
}
