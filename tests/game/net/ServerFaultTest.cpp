// Every way the server can answer wrongly, against a gold change: the profile and its save
// file stay as they were where nothing may be applied, a box shows where one is due, and
// nothing crashes.
#include "game/net/NetFixture.h"

#include "engine/HttpClient.h"
#include "net/MsgReqRes.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

using korvath::server::Fault;
using korvath::server::FaultRule;
using nettest::LocalServer;
using nettest::NetFixture;

namespace {
constexpr const char* kNoResponse = "服务器还没有响应,请连接网络并稍后再试";
}

TEST_F(NetFixture, AWrongGoldChangeReplyAppliesNothing) {
    // A spend of 30 gold for 3 charging boxes; the server itself takes the 30 in every case.
    struct Case {
        const char* name;
        FaultRule rule;
        std::vector<std::string> boxes;
    } cases[] = {
        {"bad token", {Fault::BadToken, "Money", "index"}, {}},
        {"wrong types", {Fault::WrongTypes, "Money", "index"}, {"未知错误!"}},
        {"status 0", {Fault::StatusZero, "Money", "index"}, {"成功"}},
        {"status 2", {Fault::StatusTwo, "Money", "index"}, {"成功"}},
        {"HTTP 500", {Fault::Http500, "Money", "index"}, {kNoResponse}},
        {"dropped", {Fault::Drop, "Money", "index"}, {kNoResponse}},
        {"replayed", {Fault::Replay, "Money", "index"}, {}},
        {"too slow", {Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(3000)}, {kNoResponse}},
    };
    MsgReqRes::GetInstance()->SetTransferTimeout(1.0);
    // One good change first, so that a replay has an old reply to play.
    MsgReqRes::GetInstance()->ReqChangeGold(-5, BUY_CHARGING_BOX, 0, 1);
    LocalServer::settle();
    ASSERT_EQ(profile->getGold(), 95u);
    const std::string savedFile = readFile(savePath("qlt47"));
    std::int64_t now = LocalServer::kStartTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each change is signed with a time of its own, so an old reply cannot pass for a new one.
        local->setNow(++now);
        boxes();
        local->server().injectFault(c.rule);
        const std::uint32_t before = serverGold();
        MsgReqRes::GetInstance()->ReqChangeGold(-30, BUY_CHARGING_BOX, 0, 3);
        LocalServer::settle();
        EXPECT_EQ(serverGold(), before - 30) << "the server took the gold";
        EXPECT_EQ(profile->getGold(), 95u);
        EXPECT_EQ(readFile(savePath("qlt47")), savedFile);
        EXPECT_EQ(boxes(), c.boxes);
        // The server's figure comes back with the next profile upload.
        local->server().editState([&](korvath::server::ServerState& state) { (*state.player(uid))["gold"] = 95u; });
    }
}

TEST_F(NetFixture, AFailedTimeRequestGivesUpAWaitingPurchaseWithTheBox) {
    local->server().injectFault({Fault::Http500, "Base", "getTimeStamp"});
    profile->SetAddCoin(5000);
    MsgReqRes::GetInstance()->ReqChangeGold(-10, BUY_SILVER, 0, 5000);
    LocalServer::settle();
    EXPECT_EQ(boxes(), std::vector<std::string>{kNoResponse});
    EXPECT_EQ(profile->GetAddCoin(), 0) << "the pending exchange is released";
    // A later time reply (for anything) no longer sends the abandoned change.
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_NORMAL);
    LocalServer::settle();
    EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "Base/getTimeStamp"}));
    EXPECT_EQ(serverGold(), 100u);
}

TEST_F(NetFixture, SilentTagsStaySilentWhenTheirTransferFails) {
    // The profile upload alone: its time and its upload may fail without a word.
    local->server().injectFault({Fault::Http500, "Base", "getTimeStamp"});
    MsgReqRes::GetInstance()->ReqGameInfo();
    LocalServer::settle();
    local->server().injectFault({Fault::Drop, "User", "startGame"});
    MsgReqRes::GetInstance()->ReqGameInfo();
    LocalServer::settle();
    EXPECT_TRUE(boxes().empty());
}

TEST_F(NetFixture, WrongTypesInOtherRepliesReadAsMissing) {
    struct Case {
        const char* name;
        std::function<void()> send;
    } cases[] = {
        {"time", [] { MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_NORMAL); }},
        {"profile upload", [] { MsgReqRes::GetInstance()->ReqGameInfo(); }},
        {"ranking", [] { MsgReqRes::GetInstance()->ReqRank(nullptr); }},
    };
    profile->GetRankMap().clear();
    profile->GetRankMap()[3] = {7, "kept", "1"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->server().injectFault({Fault::WrongTypes, "", "", 3});
        c.send();
        LocalServer::settle();
        local->server().clearFaults();
        EXPECT_EQ(profile->getGold(), 100u);
    }
    // A ranking whose status does not read as 1 keeps the table.
    EXPECT_EQ(profile->GetRankMap().size(), 1u);
}
