// Every way the server can answer wrongly, against a gold change: the profile's gold ends as the
// server's, nothing is taken twice, a box shows where one is due, and nothing crashes.
#include "game/net/NetFixture.h"

#include "app/GameConfig.h"
#include "engine/HttpClient.h"
#include "net/MsgReqRes.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>

using korvath::server::Fault;
using korvath::server::FaultRule;
using nettest::LocalServer;
using nettest::NetFixture;

namespace {
constexpr const char* kNoResponse = "服务器还没有响应,请连接网络并稍后再试";
}

TEST_F(NetFixture, AFaultyGoldChangeReplyLeavesTheServersGoldAndNothingPaidTwice) {
    // A spend of 30 gold for 3 charging boxes. A lost or unproven answer is asked for again with
    // the same signed change, which the server answers without applying it twice; any other
    // failure takes the server's figure.
    struct Case {
        const char* name;
        FaultRule rule;
        bool applied;    // the server took the 30
        bool confirmed;  // the client heard it and delivers the boxes
        std::vector<std::string> boxes;
    } cases[] = {
        {"bad token", {Fault::BadToken, "Money", "index"}, true, true, {}},
        {"wrong types", {Fault::WrongTypes, "Money", "index"}, true, false, {"未知错误!"}},
        {"refused", {Fault::Refuse, "Money", "index"}, false, false, {"服务器繁忙"}},
        {"status 0 after applying", {Fault::StatusZero, "Money", "index"}, true, false, {"成功"}},
        {"status 2 after applying", {Fault::StatusTwo, "Money", "index"}, true, false, {"成功"}},
        {"HTTP 500", {Fault::Http500, "Money", "index"}, true, true, {}},
        {"dropped", {Fault::Drop, "Money", "index"}, true, true, {}},
        {"replayed", {Fault::Replay, "Money", "index"}, true, true, {}},
        {"too slow", {Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(3000)}, true, true, {}},
    };
    MsgReqRes::GetInstance()->SetTransferTimeout(1.0);
    local->server().editState([&](korvath::server::ServerState& state) { (*state.player(uid))["gold"] = 1000u; });
    // One good change first, so that a replay has an old reply to play.
    MsgReqRes::GetInstance()->ReqChangeGold(-5, BUY_CHARGING_BOX, 0, 1);
    LocalServer::settle();
    ASSERT_EQ(profile->getGold(), 995u);
    std::int64_t now = LocalServer::kStartTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        local->setNow(now += 10);
        boxes();
        posted();
        local->server().injectFault(c.rule);
        const std::uint32_t before = serverGold();
        MsgReqRes::GetInstance()->ReqChangeGold(-30, BUY_CHARGING_BOX, 0, 3);
        LocalServer::settle();
        EXPECT_EQ(serverGold(), c.applied ? before - 30 : before) << "never taken twice";
        EXPECT_EQ(profile->getGold(), serverGold());
        const auto names = posted();
        EXPECT_EQ(std::count(names.begin(), names.end(), GameConfig::Server_Res_Gold_Use), c.confirmed ? 1 : 0);
        EXPECT_EQ(boxes(), c.boxes);
        // The next purchase goes through.
        local->setNow(now += 10);
        MsgReqRes::GetInstance()->ReqChangeGold(-1, BUY_CHARGING_BOX, 0, 1);
        LocalServer::settle();
        EXPECT_EQ(serverGold(), (c.applied ? before - 30 : before) - 1);
        EXPECT_EQ(profile->getGold(), serverGold());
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
