// Requests sent again after a lost answer: a change is made once and its answer given again;
// grants the client hands out on an answer are answered again to the player who lost it.
#include "ServerFixture.h"

using namespace servertest;

namespace {
std::uint32_t goldOf(const korvath::server::GameServer& server, std::uint32_t uid) {
    return server.stateSnapshot()["players"][std::to_string(uid)]["gold"].asUInt();
}
}  // namespace

TEST_F(ServerFixture, TheSameSignedGoldChangeIsAppliedOnceAndAnsweredAlike) {
    const std::uint32_t uid = registerPlayer("resender");
    struct Case {
        const char* name;
        int change;
        const char* ps;
        std::int64_t time;
        std::uint32_t goldAfter;  // after the request has been sent three times
    } cases[] = {
        {"payment", 60, "pay#0", kNow, 60},
        {"the same payment signed at another time", 60, "pay#0", kNow + 1, 120},
        {"spend", -20, "buy#silver#2000", kNow, 100},
        {"another spend of the same size and time", -20, "buy#endless_chongdian#2", kNow, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value first = changeGold(uid, c.change, c.ps, c.time);
        ASSERT_EQ(first["status"].asInt(), 1);
        for (int repeat = 0; repeat < 2; ++repeat) EXPECT_EQ(changeGold(uid, c.change, c.ps, c.time), first);
        EXPECT_EQ(first["money"].asUInt(), c.goldAfter);
        EXPECT_EQ(goldOf(*server, uid), c.goldAfter);
    }
}

TEST_F(ServerFixture, ARefusedChangeIsNotRememberedAndAnOldOneIsRefusedOnceItsTimeIsOut) {
    const std::uint32_t uid = registerPlayer("patient");
    EXPECT_EQ(changeGold(uid, -10, "buy#silver#1000", kNow)["status"].asInt(), 0);
    changeGold(uid, 60, "pay#0", kNow);
    EXPECT_EQ(changeGold(uid, -10, "buy#silver#1000", kNow)["status"].asInt(), 1) << "the refusal changed nothing";
    EXPECT_EQ(goldOf(*server, uid), 50u);

    now = kNow + korvath::server::GameApi::kTimeWindow + 1;
    const Json::Value late = changeGold(uid, 60, "pay#0", kNow);
    EXPECT_EQ(late["status"].asInt(), 0);
    EXPECT_EQ(late["info"].asString(), "请求已过期");
    EXPECT_EQ(goldOf(*server, uid), 50u);
}

TEST_F(ServerFixture, AnInvitationTierCreditsItsGold) {
    const std::uint32_t uid = registerPlayer("host");
    server->editState([uid](korvath::server::ServerState& state) { (*state.player(uid))["inviteCount"] = 5; });
    const std::string id = std::to_string(uid), time = std::to_string(kNow);
    const std::uint32_t goldAfterTier[] = {10, 25, 50, 90, 150};
    for (int tier = 1; tier <= 5; ++tier) {
        SCOPED_TRACE(tier);
        const std::vector<Field> claim = {{"uid", id}, {"class", std::to_string(tier)}, {"time", time}};
        EXPECT_EQ(call("Invite", "prize", claim, {"uid", "class", "time"})["status"].asInt(), 1);
        EXPECT_EQ(goldOf(*server, uid), goldAfterTier[tier - 1]);
    }
    // The next profile upload answers with the balance that holds the tiers' gold.
    const Json::Value upload =
        call("User", "startGame", {{"uid", id}, {"hero", ""}, {"barrack", ""}, {"skill", ""}, {"fortification", ""},
                                   {"honor", ""}, {"waropen", ""}, {"levelrush", ""}, {"endlessScore", ""}, {"time", time}},
             {"uid", "hero", "barrack", "skill", "fortification", "honor", "waropen", "levelrush", "endlessScore", "time"});
    EXPECT_EQ(upload["gold"].asInt(), 150);
}

TEST_F(ServerFixture, AFirstPurchaseGiftClaimedAgainByItsPlayerSoonAfterGetsThePrizeAgain) {
    const std::uint32_t buyer = registerPlayer("buyer", "00aa");
    const std::uint32_t other = registerPlayer("other", "00bb");
    changeGold(buyer, 60, "pay#0", kNow);
    const auto claim = [&](std::uint32_t uid, std::int64_t time) {
        return call("PayFirst", "getPrize", {{"uid", std::to_string(uid)}, {"time", std::to_string(time)}}, {"uid", "time"});
    };
    struct Case {
        const char* name;
        std::uint32_t uid;
        std::int64_t clock;  // the server's clock, and the claim's signed time
        int status;
    } cases[] = {
        {"the first claim", buyer, kNow, 1},
        {"the claim again after a lost answer", buyer, kNow + 90, 1},
        {"a player who has not paid", other, kNow + 90, 0},
        {"the claim again long after", buyer, kNow + korvath::server::GameApi::kTimeWindow + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.clock;
        const Json::Value reply = claim(c.uid, c.clock);
        EXPECT_EQ(reply["status"].asInt(), c.status);
        if (c.status == 1) {
            EXPECT_EQ(reply["token"].asString(), proof(std::to_string(c.uid) + std::to_string(c.clock)));
        }
        const Json::Value record = server->stateSnapshot()["players"][std::to_string(buyer)];
        EXPECT_TRUE(record["firstPayClaimed"].asBool());
        EXPECT_EQ(record["firstPayClaimTime"].asInt64(), kNow) << "the claim is recorded once";
    }
}
