// Share rewards with the server time, the local day and the reward draws all injected.
#include "net/ShareAwards.h"

#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/net/LocalServer.h"
#include "net/HostEntry.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "support/HeadlessApp.h"
#include "view/ui/SendWeiboUI.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// 2026-03-10 02:00 UTC, 10:00 in the players' zone (UTC+8).
constexpr int kMorning = 1773108000;
constexpr int kDay = 86400;

// The 31-bit draw that gives this percentage.
int64_t drawFor(int percent) { return (int64_t{percent} * (int64_t{1} << 31) + 99) / 100; }

// Runs the share rewards on the shared profile, with the reward draws scripted and the host's
// follow call replaced by a counter. Tests set a history, call share() and compare the silver
// paid, the boxes and the stored history.
class ShareAwardsTest : public ::testing::Test {
protected:
    // The profile is a singleton that outlives each test, so both of its records are loaded again
    // here and boxes left by earlier tests are dropped.
    void SetUp() override {
        app.director().runWithScene(engine::Scene::create());
        profile = ConfigData::GetInstance();
        profile->InitConfig();
        profile->InitConfig1();
        KRMessageBox::clearShown();
        // Stands in for the host's method: it counts the calls and returns an empty value,
        // matching the "()V" signature.
        engine::jni::registerStaticMethod(KJNIPackageName, "SendGuanZhu", "()V",
                                          [this](const engine::jni::Object&, std::span<const engine::jni::Value>) {
                                              ++follows;
                                              return engine::jni::Value();
                                          });
    }
    void TearDown() override {
        // The registered function holds `this`, so it must not stay in the registry after the
        // fixture is destroyed.
        engine::jni::clearRegistry();
        KRMessageBox::clearShown();
    }
    // Shares once with these draws queued; the silver it paid.
    int share(int now, std::vector<int> percents = {}) {
        std::vector<int64_t> draws;
        // drawFor rounds up to the smallest draw that still reaches the percentage. For 40 it
        // gives 858993460; one less would scale back to 39 and land on the other side of a reward
        // limit.
        for (int p : percents) draws.push_back(drawFor(p));
        engine::Random::stream("shareAwards").script(draws);
        // Cleared first, so the boxes found afterwards come from this share.
        KRMessageBox::clearShown();
        const uint32_t before = profile->getSilver();
        ShareAwards::GetInstance()->ShareWeiBoTime(now);
        // The difference is taken unsigned and then cast, so a loss of silver would show as a
        // negative number.
        return static_cast<int>(profile->getSilver() - before);
    }
    void setHistory(int count, int lastTime) {
        // Count and last time together decide the reward, so tests set both before they share.
        profile->setShareCount(count);
        profile->setLastShareTime(lastTime);
    }

    testsupport::HeadlessApp app;
    ConfigData* profile = nullptr;
    int follows = 0;
};

}  // namespace

TEST_F(ShareAwardsTest, ShareKindStartsAsNone) {
    EXPECT_EQ(ShareAwards::GetInstance()->getShareKind(), ShareAwards::SHARE_NONE);
}

TEST_F(ShareAwardsTest, FirstShareEverPaysThreeThousandAndThanks) {
    // No shares and no last time: the state of a player who has never shared.
    setHistory(0, 0);
    EXPECT_EQ(share(kMorning), 3000);
    EXPECT_EQ(profile->getShareCount(), 1);
    EXPECT_EQ(profile->getLastShareTime(), kMorning);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].kind, MSG_TYPE_TIP);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "感谢您完成分享,您获得了3000银元奖励,快和您的小伙伴们一起来保家卫国吧!!");
}

// A new local day pays by draw: 1500 below 40, 500 from 40 to 69, 1000 from 70. The tenth share
// pays 3000 below 85 and 10000 from 85, even on a day already paid. Another share on the same day
// pays nothing and raises only the count, while a time not later than the last one changes neither
// value.
TEST_F(ShareAwardsTest, RewardRules) {
    struct Case {
        const char* what;
        int count, last, now;
        // Draws are listed in the order they are used. The tenth share on a new day takes two: 10
        // alone would pay 1500, but 90 then decides and 10000 is paid, not the sum.
        std::vector<int> percents;
        // `lastAfter` moves to the time of the share only when something was paid.
        int paid, countAfter, lastAfter;
    };
    const Case cases[] = {
        {"same local day", 1, kMorning, kMorning + 3600, {}, 0, 2, kMorning},
        {"same instant", 3, kMorning, kMorning, {}, 0, 3, kMorning},
        {"older time", 3, kMorning, kMorning - kDay, {}, 0, 3, kMorning},
        {"new day, 39", 5, kMorning, kMorning + kDay, {39}, 1500, 6, kMorning + kDay},
        {"new day, 0", 5, kMorning, kMorning + kDay, {0}, 1500, 6, kMorning + kDay},
        {"new day, 40", 5, kMorning, kMorning + kDay, {40}, 500, 6, kMorning + kDay},
        {"new day, 69", 5, kMorning, kMorning + kDay, {69}, 500, 6, kMorning + kDay},
        {"new day, 70", 5, kMorning, kMorning + kDay, {70}, 1000, 6, kMorning + kDay},
        {"new day, 99", 5, kMorning, kMorning + kDay, {99}, 1000, 6, kMorning + kDay},
        {"tenth, same day, 84", 9, kMorning, kMorning + 60, {84}, 3000, 10, kMorning + 60},
        {"tenth, same day, 85", 9, kMorning, kMorning + 60, {85}, 10000, 10, kMorning + 60},
        {"tenth, new day: the day's draw, then the tenth's", 9, kMorning, kMorning + kDay, {10, 90}, 10000, 10,
         kMorning + kDay},
        {"eleventh, same day", 10, kMorning, kMorning + 60, {}, 0, 11, kMorning},
        // 23:59 and 00:01 in UTC+8 fall on one UTC day but on two local days.
        {"local midnight", 4, kMorning + 13 * 3600 + 59 * 60, kMorning + 14 * 3600 + 60, {50}, 500, 5,
         kMorning + 14 * 3600 + 60},
        {"late UTC, same local day", 4, kMorning + 14 * 3600 + 60, kMorning + 15 * 3600, {}, 0, 5,
         kMorning + 14 * 3600 + 60},
    };
    for (const Case& c : cases) {
        // Each row starts from its own history, so the rows do not depend on their order. The
        // silver does add up, but share() measures only the change.
        setHistory(c.count, c.last);
        EXPECT_EQ(share(c.now, c.percents), c.paid) << c.what;
        EXPECT_EQ(profile->getShareCount(), c.countAfter) << c.what;
        EXPECT_EQ(profile->getLastShareTime(), c.lastAfter) << c.what;
        EXPECT_EQ(KRMessageBox::shown().size(), c.paid > 0 ? 1u : 0u) << c.what;
    }
}

TEST_F(ShareAwardsTest, ElevenSharesOnNewDaysFollowTheOdds) {
    // 100 evenly spread draws: 40 of 1500, 30 of 500, 30 of 1000.
    int paid1500 = 0, paid500 = 0, paid1000 = 0;
    for (int p = 0; p < 100; ++p) {
        // A count of 10 makes this the eleventh share, clear of the special rewards for the first
        // and the tenth. Setting it again each time keeps it so.
        setHistory(10, kMorning);
        const int paid = share(kMorning + kDay, {p});
        // The comparison adds 1 when true and 0 when false.
        paid1500 += paid == 1500;
        paid500 += paid == 500;
        paid1000 += paid == 1000;
    }
    // The three counts add up to all 100 draws, so no other amount was paid.
    EXPECT_EQ(paid1500, 40);
    EXPECT_EQ(paid500, 30);
    EXPECT_EQ(paid1000, 30);
}

TEST_F(ShareAwardsTest, OnlyASinaShareAsksToFollow) {
    struct Case {
        int kind, follows;
    };
    for (const Case& c : {Case{ShareAwards::SHARE_SINA, 1}, Case{ShareAwards::SHARE_TENCENT, 0},
                          Case{ShareAwards::SHARE_WEIXIN, 0}, Case{ShareAwards::SHARE_NONE, 0}}) {
        // Reset for each kind, since the counter belongs to the whole test.
        follows = 0;
        ShareAwards::GetInstance()->setShareKind(c.kind);
        setHistory(1, kMorning);
        // One second before the last share, so no reward is due and no draw has to be queued.
        share(kMorning - 1);  // pays nothing, yet the follow is asked first
        EXPECT_EQ(follows, c.follows) << c.kind;
    }
}

TEST_F(ShareAwardsTest, TheRewardIsSavedInBothRecords) {
    setHistory(0, 0);
    share(kMorning);
    // A second profile object, filled from what was saved, shows that the values were stored and
    // do not just live in the singleton.
    ConfigData reloaded;
    reloaded.InitConfig();
    // Both loads are needed, because the silver and the share history do not all come from one
    // record.
    reloaded.InitConfig1();
    EXPECT_EQ(reloaded.getSilver(), profile->getSilver());
    EXPECT_EQ(reloaded.getLastShareTime(), kMorning);
    EXPECT_EQ(reloaded.getShareCount(), 1);
}

TEST_F(ShareAwardsTest, AReportedShareIsPaidWithTheLocalServersTime) {
    nettest::LocalServer local;
    local.addPlayer("sharer", 0);
    local.setNow(kMorning);
    setHistory(0, 0);
    // The kind is set before the host reports the share, because it decides whether the follow is
    // asked.
    ShareAwards::GetInstance()->setShareKind(ShareAwards::SHARE_SINA);
    const uint32_t before = profile->getSilver();
    HostEntry::SinaWeiBoShareComplete();
    // The report only starts a time request; the reward follows when the answer arrives. The
    // stored share time turning into the server's time is the sign that it was paid.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return profile->getLastShareTime() == kMorning; }));
    // With an empty history this counts as the first share, hence 3000.
    EXPECT_EQ(profile->getSilver() - before, 3000u);
    EXPECT_EQ(follows, 1);
    // The share purpose is spent: the next time reply pays nothing more.
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_NORMAL);
    // A day later a share would be due a reward again, so an unchanged share time shows that the
    // reply was not taken for a share.
    local.setNow(kMorning + kDay);
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getLastShareTime(), kMorning);
}

TEST_F(ShareAwardsTest, TheHostBuildsShowsAndReadsTheDialogThroughTheBridge) {
    ShareAwards::GetInstance();
    Platform::Sina_weiboInstance();
    // Creating the platform instance builds the dialog but leaves it hidden until the host asks
    // for it.
    ASSERT_TRUE(SendWeiboUI::GetInstance()->isBuilt());
    EXPECT_EQ(SendWeiboUI::GetInstance()->getKind(), WEIBO_SINA);
    EXPECT_FALSE(SendWeiboUI::GetInstance()->getBoard()->isVisible());
    HostEntry::SendSinaWeiboDialog();
    EXPECT_TRUE(SendWeiboUI::GetInstance()->getBoard()->isVisible());
    // The same dialog object takes on the other kind; there is no second one.
    Platform::Tcent_weiboInstance();
    EXPECT_EQ(SendWeiboUI::GetInstance()->getKind(), WEIBO_TENCENT);
    // The dialog is a singleton, so it is closed here and does not stay open after the test.
    SendWeiboUI::GetInstance()->closeDialog();
}
