// The invitation panel against the local game server: the friend count, the tiers it opens, the
// grants saved at once and applied once, naming the inviter, and the town's icon at the end.
#include "view/ui/InviteAwardsPanel.h"

#include "engine/EditBox.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "game/net/LocalServer.h"
#include "net/MsgReqRes.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the panel in a headless app against a server in the same process. `app` is declared first
// and so destroyed last, after the server and the references to scene and panel have gone.
class InviteAwardsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Plain pictures of known size stand in for the panel's art, giving the buttons an area
        // that a tap can hit.
        for (const char* name : {"townUI/awards/FirstAwards", "townUI/awards/SecondAwards", "townUI/awards/ThirdAwards",
                                 "townUI/awards/FourthAwards", "townUI/awards/FifthAwards"})
            app.resources().write(std::string(name) + ".png", testsupport::pngBytes(160, 200));
        for (const char* name : {"CommonUI/closenew", "CommonUI/closecur", "LoginUI/SureBtn", "LoginUI/SureBtnCur",
                                 "townUI/awards/haveAwards", "townUI/awards/AwardsBg"})
            app.resources().write(std::string(name) + ".png", testsupport::pngBytes(120, 60));
        scene = engine::Scene::create();
        app.director().runWithScene(scene.get());
        app.step();
        profile = ConfigData::GetInstance();
        profile->InitConfig();
        local.addPlayer("friend", 0);
        // This second player is the one whose server record the tests edit and read through `uid`;
        // "friend" exists to be named as the inviter.
        uid = local.addPlayer("newcomer", 0);
        KRMessageBox::clearShown();
        // The notification centre is shared between tests, so its trace is cleared as well as
        // switched on, and TearDown switches it off again.
        engine::NotificationCenter::getInstance().setTrace(true);
        engine::NotificationCenter::getInstance().clearTrace();
    }
    void TearDown() override {
        // Requests still under way are finished while the panel and the server both exist.
        nettest::LocalServer::settle();
        engine::NotificationCenter::getInstance().setTrace(false);
        KRMessageBox::clearShown();
    }
    // Call this before open(), whose Invite/checkRate request brings the count to the panel.
    void friendsOnServer(int count) {
        local.server().editState([&](korvath::server::ServerState& state) { (*state.player(uid))["inviteCount"] = count; });
    }
    // Returns once the friend count has been asked for and the traffic has settled, so a test can
    // tap tiers straight away. The wait is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    InviteAwardsPanel* open() {
        panel = InviteAwardsPanel::create();
        scene->addChild(panel.get());
        EXPECT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Invite/checkRate") > 0; }));
        nettest::LocalServer::settle();
        return panel.get();
    }
    int sent(const std::string& action) const { return local.sent(action); }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : KRMessageBox::shown()) texts.push_back(shown.text);
        return texts;
    }
    // The button's position is relative to the panel, while a tap needs world coordinates. The
    // panel must have been opened first.
    void tapTier(int tier) { app.tap(panel->convertToWorldSpace(panel->getTierButton(tier)->getPosition())); }

    testsupport::HeadlessApp app;
    nettest::LocalServer local;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<InviteAwardsPanel> panel;
    ConfigData* profile = nullptr;
    uint32_t uid = 0;
};

TEST_F(InviteAwardsPanelTest, TheFriendCountOpensTheTiersUpToIt) {
    friendsOnServer(3);
    InviteAwardsPanel* shown = open();
    EXPECT_EQ(shown->getInvitedCount(), 3);
    // Tier 4 needs four friends and there are three, so the panel refuses by itself; the last
    // check shows that no claim was sent.
    tapTier(4);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"您邀请的好友数量不足4人，无法领取该奖励。"});
    nettest::LocalServer::settle();
    EXPECT_EQ(sent("Invite/prize"), 0);
}

TEST_F(InviteAwardsPanelTest, EachTierGrantsItsTableOnceAndIsSavedAtOnce) {
    friendsOnServer(5);
    InviteAwardsPanel* shown = open();
    for (int tier = 1; tier <= InviteAwardsPanel::kTiers; ++tier) {
        SCOPED_TRACE(tier);
        KRMessageBox::clearShown();
        // Read again for each tier, so that each grant is measured as a difference and the earlier
        // tiers do not count.
        const unsigned silver = profile->getSilver(), gold = profile->getGold();
        const int crates = profile->getSupplyCrate(), boxes = profile->GetSupplyNum_Endless();
        tapTier(tier);
        tapTier(tier);  // a second tap while the first claim is on its way
        ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return shown->isTierClaimed(tier); }));
        nettest::LocalServer::settle();
        // Tiers count from 1 and the table from 0, so tier 3 reads entry 2.
        const auto& grant = InviteAwardsPanel::kGrants[static_cast<std::size_t>(tier - 1)];
        EXPECT_EQ(profile->getSilver() - silver, static_cast<unsigned>(grant.silver));
        EXPECT_EQ(profile->getGold() - gold, static_cast<unsigned>(grant.gold));
        EXPECT_EQ(profile->getGold(), local.player(uid)["gold"].asUInt()) << "the server holds the tier's gold too";
        EXPECT_EQ(profile->getSupplyCrate() - crates, grant.levelRush);
        EXPECT_EQ(profile->GetSupplyNum_Endless() - boxes, grant.endless);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{"领取成功！"});
        // The count runs over the whole test: after tier 3 it must be 3, although six taps were
        // made.
        EXPECT_EQ(sent("Invite/prize"), tier) << "one claim per tier";
        // Saved with the grant: a fresh load of the profile file has it.
        ConfigData::GetInstance()->InitConfig();
        EXPECT_EQ(profile->getSilver(), silver + static_cast<unsigned>(grant.silver));
    }
    tapTier(3);
    nettest::LocalServer::settle();
    EXPECT_EQ(sent("Invite/prize"), 5) << "a claimed tier ignores touches";
    // The next profile upload takes none of it back.
    const unsigned gold = profile->getGold();
    // The upload exchanges the profile with the server; gold held on one side only could be lost
    // here.
    MsgReqRes::GetInstance()->ReqGameInfo();
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getGold(), gold);
    shown->onCloseBtnCLick();
    const auto& trace = engine::NotificationCenter::getInstance().trace();
    // Closing after the last tier tells the town to remove its icon, and must do so exactly once.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "removeInvitedAwardsBtn"), 1);
}

TEST_F(InviteAwardsPanelTest, TheInviterIsNamedOnceAndTheNicknameTravelsEncoded) {
    InviteAwardsPanel* shown = open();
    struct Case {
        const char* nickname;
        const char* box;
    };
    // The cases share one panel and depend on their order. An empty name is refused at once, an
    // unknown one by the server, "friend" is accepted, and the same name again is refused because
    // an inviter is already set. The & and = would break up a request's parameters if the nickname
    // were sent unencoded.
    for (const Case& c : {Case{"", "输入的好友昵称不能为空！"}, Case{"nobody&x=1", "邀请失败！请输入正确的好友昵称！"},
                          Case{"friend", "成功邀请！"}, Case{"friend", "您已经填写过邀请的人，一人只能填写一次，请勿重复操作。"}}) {
        SCOPED_TRACE(c.nickname);
        KRMessageBox::clearShown();
        shown->getEditBox()->setText(c.nickname);
        shown->onSubmitBtnCallBack();
        // The result is not checked here: if no box appears in time, the comparison of texts below
        // fails.
        nettest::LocalServer::pumpUntil([&] { return !KRMessageBox::shown().empty(); });
        nettest::LocalServer::settle();
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.box});
        EXPECT_FALSE(shown->isBusy());
    }
    EXPECT_TRUE(shown->isInviterNamed());
    EXPECT_TRUE(profile->getbInvitedSomeOne()) << "written back at once";
    // Four submissions make two requests; the empty name and the repeat never reach the server.
    EXPECT_EQ(sent("Invite/invited"), 2);
}

TEST_F(InviteAwardsPanelTest, AClaimWhoseReplyNeverComesFreesThePanel) {
    friendsOnServer(1);
    InviteAwardsPanel* shown = open();
    // The 2 is the number of requests that fail, enough for the claim and the automatic repeat.
    local.server().injectFault({korvath::server::Fault::Http500, "Invite", "prize", 2});
    tapTier(1);
    // Checked before any reply is handled; without it, the later "not busy" could also mean that
    // no claim had started.
    ASSERT_TRUE(shown->isBusy());
    // No answer comes, to the claim or to its second asking: the panel gives the request up.
    nettest::LocalServer::settle();
    EXPECT_FALSE(shown->isBusy());
    // The tier stays unclaimed, so the player can tap it again.
    EXPECT_FALSE(shown->isTierClaimed(1));
}

TEST_F(InviteAwardsPanelTest, ALateTierAnswerGrantsItsOwnTierAndTheNextTierIsStillClaimed) {
    friendsOnServer(5);
    InviteAwardsPanel* shown = open();
    // Only the first claim is held back, for 1.5 seconds; tier 4's claim is answered normally.
    local.server().injectFault({korvath::server::Fault::Delay, "Invite", "prize", 1, std::chrono::milliseconds(1500)});
    tapTier(3);
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Invite/prize") == 1; }));
    // Once the reply timeout has passed, the panel accepts another claim. The late answer must
    // then be credited to tier 3, not to the tier asked for last.
    app.advance(InviteAwardsPanel::kReplyTimeoutSeconds + 0.1);  // tier 3's answer is still on its way
    tapTier(4);
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return shown->isTierClaimed(3) && shown->isTierClaimed(4); }))
        << "claimed: 3=" << shown->isTierClaimed(3) << " 4=" << shown->isTierClaimed(4);
    nettest::LocalServer::settle();
    const auto& third = InviteAwardsPanel::kGrants[2];
    const auto& fourth = InviteAwardsPanel::kGrants[3];
    // Compared with the plain sum, which relies on the profile starting without silver. A grant
    // applied twice, or given for the wrong tier, would change the total.
    EXPECT_EQ(profile->getSilver(), static_cast<unsigned>(third.silver + fourth.silver));
    EXPECT_EQ(profile->getGold(), local.player(uid)["gold"].asUInt());
    EXPECT_EQ(local.player(uid)["inviteClaimed"].size(), 2u);
}

TEST_F(InviteAwardsPanelTest, ATierWhoseAnswerWasLostIsAskedForAgainWithTheSameRequest) {
    // Lost once, the answer is asked for again at once; lost twice, on the next tap.
    friendsOnServer(2);
    InviteAwardsPanel* shown = open();
    for (const int tier : {1, 2}) {
        SCOPED_TRACE(tier);
        // Drop lets the server record the claim but loses the answer. The tier number serves as
        // the count of lost answers: one for tier 1, two for tier 2.
        local.server().injectFault({korvath::server::Fault::Drop, "Invite", "prize", tier});
        tapTier(tier);
        nettest::LocalServer::settle();
        app.step();
        // The record grows by one per tier however often the claim is repeated, so the server must
        // recognise a repeat.
        ASSERT_EQ(local.player(uid)["inviteClaimed"].size(), static_cast<unsigned>(tier)) << "the server recorded it";
        // Tier 1's automatic repeat has been answered by now. Both answers for tier 2 were lost,
        // so it is recorded on the server but not yet granted here.
        EXPECT_EQ(shown->isTierClaimed(tier), tier == 1);
        while (KRMessageBox::isOpen()) KRMessageBox::CloseMessageBox();
        if (tier == 2) tapTier(tier);
        ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return shown->isTierClaimed(tier); }));
        EXPECT_EQ(profile->getGold(), local.player(uid)["gold"].asUInt());
        // Tier 1 takes the claim and one repeat, 2 in all. Tier 2 adds a claim, a repeat and the
        // request from the new tap, which makes 5.
        EXPECT_EQ(sent("Invite/prize"), tier == 1 ? 2 : 5);
    }
    // Five requests, yet each tier's silver is counted once.
    EXPECT_EQ(profile->getSilver(),
              static_cast<unsigned>(InviteAwardsPanel::kGrants[0].silver + InviteAwardsPanel::kGrants[1].silver));
    EXPECT_FALSE(shown->isBusy());
}

TEST_F(InviteAwardsPanelTest, AMessageBoxTakesTheEditBoxAwayAndBringsBackAnEmptyOne) {
    InviteAwardsPanel* shown = open();
    shown->getEditBox()->setText("abc");
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "x");
    // The edit box is gone while the message box is open, so a pointer taken earlier must not be
    // used afterwards; fetch it again with getEditBox().
    EXPECT_EQ(shown->getEditBox(), nullptr);
    KRMessageBox::CloseMessageBox();
    ASSERT_NE(shown->getEditBox(), nullptr);
    // The new box does not carry over the "abc" typed before.
    EXPECT_EQ(shown->getEditBox()->getText(), "");
}

}  // namespace
