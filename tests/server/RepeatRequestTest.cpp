// Requests sent again after a lost answer: a change is made once and its answer given again;
// grants the client hands out on an answer are answered again to the player who lost it.
#include "ServerFixture.h"

#include <functional>

using namespace servertest;

TEST_F(ServerFixture, TheSameSignedGoldChangeIsAppliedOnceAndAnsweredAlike) {
    const std::uint32_t uid = registerPlayer("resender");
    // The four rows share a balance: 60, then 60 + 60 = 120, 120 - 20 = 100 and 100 - 20 = 80. The
    // second row differs from the first only in its time, and the fourth from the third only in
    // its purpose; either is enough to make it a new change.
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
        // The whole reply is compared, with its money, time and token. A spend of 20 made three
        // times would take 60 from the balance instead of 20.
        for (int repeat = 0; repeat < 2; ++repeat) EXPECT_EQ(changeGold(uid, c.change, c.ps, c.time), first);
        EXPECT_EQ(first["money"].asUInt(), c.goldAfter);
        EXPECT_EQ(storedGold(uid), c.goldAfter);
    }
}

TEST_F(ServerFixture, TheSameSignedGrantIsAppliedOnceAndAnsweredAlike) {
    // The sixth day of the month, so that earlier days can be made up.
    now = kNow + 5 * 86400;
    const std::uint32_t uid = registerPlayer("granted");
    const std::string id = std::to_string(uid), time = std::to_string(now);
    // Sets up what the rows need: invitations for the tier, chances for the draw and a payment for
    // the first purchase gift.
    server->editState([uid](korvath::server::ServerState& state) {
        Json::Value& player = *state.player(uid);
        player["inviteCount"] = 5;
        player["chances"] = 3;
        player["paid"] = true;
    });
    // The lambda returns by value, so the record is copied out before the temporary snapshot it
    // comes from is destroyed.
    const auto record = [&] { return server->stateSnapshot()["players"][id]; };
    struct Case {
        const char* module;
        const char* action;
        std::vector<Field> fields;
        std::vector<std::string> signedFields;
        // It picks the one part of the record the grant touches. The player is const, so a part
        // that does not exist yet reads as null and is not created.
        std::function<Json::Value(const Json::Value& player)> applied;  // what the grant changed
    };
    const std::string month = "2026-01";
    // Four of these routes sign the same two values, uid and time: sign, round, addRound and
    // getPrize. Their remembered answers must be kept apart by route; if they were not, the draw
    // would get the sign-in's answer and leave the chances as they were.
    const Case cases[] = {
        {"Sign", "sign", {{"uid", id}, {"time", time}}, {"uid", "time"},
         [&](const Json::Value& p) { return p["signs"][month]["signed"]; }},
        {"Sign", "patch", {{"uid", id}, {"date", "2026-01-02"}, {"time", time}}, {"uid", "date", "time"},
         [&](const Json::Value& p) { return p["signs"][month]["patched"]; }},
        {"Sign", "receive", {{"uid", id}, {"day", "1"}, {"month", month}, {"time", time}},
         {"uid", "day", "month", "time"}, [&](const Json::Value& p) { return p["signs"][month]["received"]; }},
        {"Invite", "prize", {{"uid", id}, {"class", "1"}, {"time", time}}, {"uid", "class", "time"},
         [](const Json::Value& p) { return Json::Value(p["gold"].asUInt()); }},
        {"Round", "round", {{"uid", id}, {"time", time}}, {"uid", "time"},
         [](const Json::Value& p) { return Json::Value(p["chances"].asInt()); }},
        {"Round", "addRound", {{"uid", id}, {"time", time}}, {"uid", "time"},
         [](const Json::Value& p) { return Json::Value(p["chances"].asInt()); }},
        {"PayFirst", "getPrize", {{"uid", id}, {"time", time}}, {"uid", "time"},
         [](const Json::Value& p) { return Json::Value(p["firstPayClaimTime"].asInt64()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + "/" + c.action);
        const Json::Value before = c.applied(record());
        const Json::Value first = call(c.module, c.action, c.fields, c.signedFields);
        ASSERT_EQ(first["status"].asInt(), 1) << first.toStyledString();
        const Json::Value after = c.applied(record());
        // Without a visible change the check after the repeats would prove nothing, so a grant
        // that changed nothing ends the test here.
        ASSERT_NE(after, before);
        for (int repeat = 0; repeat < 2; ++repeat) EXPECT_EQ(call(c.module, c.action, c.fields, c.signedFields), first);
        EXPECT_EQ(c.applied(record()), after) << "applied once";
    }
    EXPECT_EQ(record()["draws"].size(), 1u) << "a repeated draw is the first draw, not another";
}

TEST_F(ServerFixture, ARefusedChangeIsNotRememberedAndAnOldOneIsRefusedOnceItsTimeIsOut) {
    const std::uint32_t uid = registerPlayer("patient");
    // Refused because the player has no gold yet. The same request, with the same time and token,
    // is sent again after the payment.
    EXPECT_EQ(changeGold(uid, -10, "buy#silver#1000", kNow)["status"].asInt(), 0);
    changeGold(uid, 60, "pay#0", kNow);
    // Had the refusal been remembered like a success, this would be answered with it again.
    // Instead the request is decided anew against 60 gold and leaves 60 - 10 = 50.
    EXPECT_EQ(changeGold(uid, -10, "buy#silver#1000", kNow)["status"].asInt(), 1) << "the refusal changed nothing";
    EXPECT_EQ(storedGold(uid), 50u);

    // One second past the window for a request signed at kNow.
    now = kNow + korvath::server::GameApi::kTimeWindow + 1;
    // This is the payment accepted above, sent again unchanged. Its time is judged before any
    // remembered answer could be given, so it is refused as expired and adds no second 60.
    const Json::Value late = changeGold(uid, 60, "pay#0", kNow);
    EXPECT_EQ(late["status"].asInt(), 0);
    EXPECT_EQ(late["info"].asString(), "请求已过期");
    EXPECT_EQ(storedGold(uid), 50u);
}

TEST_F(ServerFixture, AnInvitationTierCreditsItsGold) {
    const std::uint32_t uid = registerPlayer("host");
    // Five invitations are set directly and are enough for the five tiers claimed below.
    server->editState([uid](korvath::server::ServerState& state) { (*state.player(uid))["inviteCount"] = 5; });
    const std::string id = std::to_string(uid), time = std::to_string(kNow);
    // Running totals, not the size of each prize. The tiers give 10, 15, 25, 40 and 60, so the
    // third entry is 10 + 15 + 25 = 50 and the last is 90 + 60 = 150.
    const std::uint32_t goldAfterTier[] = {10, 25, 50, 90, 150};
    for (int tier = 1; tier <= 5; ++tier) {
        SCOPED_TRACE(tier);
        // The claims share one time and differ in class alone, so each tier counts as a request of
        // its own.
        const std::vector<Field> claim = {{"uid", id}, {"class", std::to_string(tier)}, {"time", time}};
        EXPECT_EQ(call("Invite", "prize", claim, {"uid", "class", "time"})["status"].asInt(), 1);
        EXPECT_EQ(storedGold(uid), goldAfterTier[tier - 1]);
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
    // This payment entitles the buyer to the gift; the other player makes none and is refused
    // below.
    changeGold(buyer, 60, "pay#0", kNow);
    // Each claim is signed with the time it is sent at, so none is refused for being old itself.
    // The claim 90 seconds later is thus a new request, not a repeat of the first, and its prize
    // has to come from the recorded claim.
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
        // The server's clock moves with the row, so the last claim is fresh by its own time and is
        // refused only for the age of the first one.
        now = c.clock;
        const Json::Value reply = claim(c.uid, c.clock);
        EXPECT_EQ(reply["status"].asInt(), c.status);
        if (c.status == 1) {
            // The proof covers the uid and the time of the claim being answered, so the second
            // claim is signed over kNow + 90 and not over the first claim's time.
            EXPECT_EQ(reply["token"].asString(), proof(std::to_string(c.uid) + std::to_string(c.clock)));
        }
        const Json::Value record = server->stateSnapshot()["players"][std::to_string(buyer)];
        EXPECT_TRUE(record["firstPayClaimed"].asBool());
        // The first time must stay. If the claim at kNow + 90 renewed it, the last row would come
        // only kTimeWindow - 89 seconds later and still be inside the window.
        EXPECT_EQ(record["firstPayClaimTime"].asInt64(), kNow) << "the claim is recorded once";
    }
}
