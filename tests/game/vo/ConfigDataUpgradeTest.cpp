// Upgrades for silver and gold, the upgrade shortcut through the exchange list, and store
// purchases confirmed by the server.
#include "ProfileFixture.h"
#include "engine/HttpClient.h"
#include "game/net/LocalServer.h"
#include "net/HostEntry.h"
#include "support/HostCalls.h"

#include "engine/Audio.h"
#include "engine/NullAudio.h"
#include "engine/Scene.h"
#include "support/HeadlessApp.h"
#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/JLoader.h"
#include "net/MsgReqRes.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/LoadingLayer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"
#include "support/ExchangeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using profiletest::ProfileFixture;

namespace {


// The store list file of the entries, as the list server sends it.
std::string exchangeXml(std::initializer_list<std::array<int, 3>> entries) {
    // In type 1 entries left is gold and right its price in yuan; in type 2 entries left is silver
    // and right its price in gold, so {2, 2000, 10} sells 2000 silver for 10 gold. Ids count from
    // 1, whereas the pack indexes the tests check count from 0 over the whole list, all types
    // included.
    std::string xml = "<root>";
    int id = 1;
    for (const auto& [type, left, right] : entries)
        xml += "<item type=\"" + std::to_string(type) + "\" left=\"" + std::to_string(left) + "\" right=\"" +
               std::to_string(right) + "\" id=\"" + std::to_string(id++) + "\"/>";
    return xml + "</root>";
}

// The list arrives from the list server.
void deliverList(std::initializer_list<std::array<int, 3>> entries) {
    // The text goes straight to the loader under the exchange list's load name, so no server has
    // to answer. A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(JLoader::GetInstance()->parseXml(GameConfig::EXCHANGE_XML_ON_LOAD, exchangeXml(entries)));
}

// Tests compare this figure before and after a call rather than with zero, so requests already
// waiting do not disturb them.
std::size_t requestsInFlight() { return engine::HttpClient::getInstance().pendingCount(); }

}  // namespace

// Runs the tests on the shared ConfigData singleton, with a silent audio backend and the
// notification trace as witnesses. What a test changes in the profile, the dialog, the message box
// record or the trace outlives it, so SetUp brings these to a known state and TearDown closes what
// is still open.
class ConfigDataUpgrade : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto backend = std::make_unique<engine::NullAudio>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        // Audio then owns the backend and the tests only read its calls.
        audio = backend.get();
        engine::Audio::getInstance().setBackend(std::move(backend));
        profile = ConfigData::GetInstance();
        profile->InitConfig();
        // The run's profile outlives each test: every test starts from the same purse and levels.
        profile->SetSilver(0);
        profile->SetGold(0);
        // AddHonor takes a difference, not a total: with an honour of 47 left by an earlier test
        // this adds -37 and lands on 10. The cast keeps the subtraction signed.
        profile->AddHonor(10 - static_cast<int>(profile->getHonor()));  // level 2 of 1001 needs honour 10
        for (const auto& item : profiletest::defaultItems()) profile->SetCurLevelByID(item.id, 1);
        // An upgrade is refused while no dialog is open, so every test starts with one.
        CommonDialog::CreateDialog();
        KRMessageBox::clearShown();
        engine::NotificationCenter::getInstance().setTrace(true);
        // Cleared last, so that the notifications sent by the preparation above are not counted as
        // the test's own.
        engine::NotificationCenter::getInstance().clearTrace();
    }
    void TearDown() override {
        // Requests a test left in flight are answered here, not in the next test; whatever is
        // still waiting for the server is refused, as a lost reply would be.
        nettest::LocalServer::settle();
        // Both kinds are given up because a test may leave an exchange, a payment or both open in
        // the shared profile, and an open exchange would block the next test's purchase.
        for (ChangeGoldType kind : {BUY_SILVER, PAY_GOLD}) profile->ChangeGoldFailed(kind);
        CommonDialog::Close();
        engine::NotificationCenter::getInstance().setTrace(false);
        ProfileFixture::TearDown();
    }
    // How often the open dialog was told of a new silver figure since the last call.
    long silverUpdates() {
        // The trace is copied before it is cleared. Clearing drops every name, not just
        // SPEND_SILVER, so each call counts from the previous one.
        const std::vector<std::string> names = engine::NotificationCenter::getInstance().trace();
        engine::NotificationCenter::getInstance().clearTrace();
        return std::count(names.begin(), names.end(), std::string(GameConfig::SPEND_SILVER));
    }
    // Files of the effects started since the last call.
    std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        // The name is cut after the last slash, so "a/b/upgraded.wav" gives "upgraded.wav".
        // Without a slash rfind returns npos, adding 1 wraps to 0, and the whole path is kept.
        for (const auto& call : audio->calls())
            if (call.op == "startEffect") files.push_back(call.path.substr(call.path.rfind('/') + 1));
        audio->clear();
        return files;
    }

    // The singleton, not owned by the fixture; the tests that need a fresh load create a local
    // ConfigData beside it.
    ConfigData* profile = nullptr;
    // Owned by engine::Audio and valid only while this backend stays installed.
    engine::NullAudio* audio = nullptr;
};

TEST_F(ConfigDataUpgrade, SilverUpgradeWithExactlyEnoughSilverLeavesNone) {
    // Exactly the price of level 2, so the test fails if the check demands more silver than the
    // cost.
    profile->SetSilver(100);
    // The result is dropped: the call only empties the record, so that the later check sees the
    // upgrade's sound alone.
    effectsPlayed();
    // The argument is a button tag, not an item id: 2000 plus the id for silver, 1000 plus the id
    // for gold.
    profile->SilverUpgrade(2000 + 1001);
    EXPECT_EQ(profile->GetCurLevelByID(1001), 2);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"upgraded.wav"});
    EXPECT_EQ(profile->getSilver(), 0u);
    EXPECT_EQ(silverUpdates(), 1) << "the open dialog shows the new silver";
    // A second profile loads what was stored, which shows that the new level was saved and not
    // merely held in memory.
    ConfigData reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetCurLevelByID(1001), 2);
}

TEST_F(ConfigDataUpgrade, RefusedUpgradesChangeNothing) {
    // Each case breaks one condition of an upgrade while silver stays plentiful, so lack of money
    // is never the reason. A cost of 0 means the upgrade cannot be bought, not that it is free.
    struct Case {
        const char* name;
        int id;
        int level;
        uint32_t honour;
        bool dialogOpen;
    } cases[] = {
        {"top level", 1001, 3, 1000, true}, {"no next row", 1004, 2, 1000, true}, {"honour short", 1002, 1, 20, true},
        {"cost 0", 1005, 1, 1000, true},    {"no dialog", 1001, 1, 1000, false},  {"no entry", 4242, 1, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetCurLevelByID(c.id, c.level);
        profile->SetSilver(100000);
        // Again a difference: going from 1000 to 20 adds -980. Both values are cast first, since
        // their unsigned difference would wrap.
        profile->AddHonor(static_cast<int>(c.honour) - static_cast<int>(profile->getHonor()));
        if (!c.dialogOpen) CommonDialog::Close();
        // The level is read back instead of taken from the case, because 4242 has no entry and
        // need not have kept the level just set.
        const int before = profile->GetCurLevelByID(c.id);
        profile->UpgradeJudge(c.id, UPDATE_SILVER);
        EXPECT_EQ(profile->GetCurLevelByID(c.id), before);
        EXPECT_EQ(profile->getSilver(), 100000u);
        // These refusals are silent; only a shortage of silver leads to a message or an offer.
        EXPECT_TRUE(KRMessageBox::shown().empty());
        // Reopens the dialog that the "no dialog" case closed, so that the case after it is
        // refused for its own reason.
        CommonDialog::CreateDialog();
    }
}

TEST_F(ConfigDataUpgrade, GoldUpgradeNeedsAGoldPrice) {
    // SetUp left the honour at 10, so this makes 30, still short of 50. The 30 added later makes
    // 60 and the same button press succeeds.
    profile->AddHonor(20);
    profile->SetGold(5);
    profile->GoldUpgrade(1000 + 1002);
    EXPECT_EQ(profile->GetCurLevelByID(1002), 1);  // honour 50 needed for level 2
    profile->AddHonor(30);
    profile->GoldUpgrade(1000 + 1002);
    EXPECT_EQ(profile->GetCurLevelByID(1002), 2);
    // The 5 gold matched the price exactly, so nothing is left.
    EXPECT_EQ(profile->getGold(), 0u);
    profile->SetGold(100);
    profile->GoldUpgrade(1000 + 1001);  // 1001 has no gold price
    EXPECT_EQ(profile->GetCurLevelByID(1001), 1);
}

TEST_F(ConfigDataUpgrade, SilverShortfallOffersTheFirstPackAboveIt) {
    profile->SetSilver(99);
    profile->SetGold(50);
    profile->UpgradeJudge(1001, UPDATE_SILVER);  // costs 100: one short
    EXPECT_EQ(profile->GetCurLevelByID(1001), 1);
    EXPECT_EQ(profile->getSilverShortfall(), 1);
    // Nothing is offered yet: the judge only starts fetching the list, and the offer is made when
    // the list arrives.
    EXPECT_TRUE(JLoader::GetInstance()->isWorking());
    EXPECT_EQ(JLoader::GetInstance()->getLoadName(), GameConfig::EXCHANGE_XML_ON_LOAD);

    // The shortfall is 1. Entry 0 sells gold and is passed over, entry 1 gives only 1 silver, and
    // entry 2 is the first to exceed it. It wins although entry 3 is cheaper, so list order
    // decides, not price. The 50 gold covers its price of 30, hence a direct exchange is offered.
    deliverList({{1, 60, 6}, {2, 1, 5}, {2, 5000, 30}, {2, 2000, 10}});
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].kind, 5);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "你的银元不够，你是否同意花费30金条来兑换5000银元！");
    EXPECT_EQ(profile->getSilverPackIndex(), 2);

    // The offer is shown once per fetched list: a later arrival from the shop shows nothing.
    KRMessageBox::clearShown();
    deliverList({{2, 5000, 30}});
    EXPECT_TRUE(KRMessageBox::shown().empty());
}

TEST_F(ConfigDataUpgrade, ThePackMustExceedTheShortfall) {
    profile->SetSilver(0);
    profile->SetGold(100);
    profile->UpgradeJudge(1003, UPDATE_SILVER);  // costs 2000
    // The shortfall is the full 2000. A pack of exactly 2000 does not count as enough, so the
    // offer moves on to the 5000 pack at index 1.
    deliverList({{2, 2000, 10}, {2, 5000, 30}});
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "你的银元不够，你是否同意花费30金条来兑换5000银元！");
    EXPECT_EQ(profile->getSilverPackIndex(), 1);
}

TEST_F(ConfigDataUpgrade, ShortfallWithoutGoldOffersAGoldPackThenConvertsAfterPayment) {
    nettest::LocalServer local;
    testsupport::HostCalls host;
    // The server starts the player with the same 4 gold that the profile is given below, so that
    // the totals it confirms later can be compared with the profile's.
    const uint32_t uid = local.addPlayer("buyer", 4);
    profile->SetSilver(0);
    profile->SetGold(4);
    profile->UpgradeJudge(1001, UPDATE_SILVER);
    // The silver pack at index 2 costs 10 gold and the player has 4, so 6 are missing. The first
    // gold pack sells 5 and is too small; the second sells 60 and becomes the current index, 1.
    deliverList({{1, 5, 1}, {1, 60, 6}, {2, 2000, 10}});
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].kind, 3);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "您现在差100银元才可进行升级,需要消费￥6来购买60金条,并兑换所需银元!");
    EXPECT_EQ(profile->getCurIndex(), 1);
    KRMessageBox::clearShown();

    // The message box's buy button: follow-up flag, then the gold pack through the host.
    profile->setExchangeAfterPay(true);
    profile->ShopBuy(profile->getCurIndex());
    const auto payments = host.named("requestCreateOrder");
    // The order carries the gold amount and then the price in yuan. The gold itself stays at 4
    // until the server has confirmed the payment.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].args[1], "60");
    EXPECT_EQ(payments[0].args[2], "6");
    EXPECT_EQ(profile->getGold(), 4u);

    // The host reports the payment; the server's confirmation (gold 64) buys the silver pack at once.
    HostEntry::paySuccess(60);
    // 4 + 60 makes 64. Pumping stops as soon as that figure appears, so the checks below see the
    // exchange after it was asked for but before its answer; settling here would run past that
    // moment.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return profile->getGold() == 64u; }));
    EXPECT_TRUE(KRMessageBox::shown().empty());  // a pure payment shows no "兑换成功！"
    EXPECT_EQ(MsgReqRes::GetInstance()->GetChangeGold(), -10);
    EXPECT_EQ(MsgReqRes::GetInstance()->GetAmount(), 2000);
    EXPECT_EQ(profile->getSilverPackIndex(), ConfigData::kNoPack) << "the pack is bought once";

    // The exchange is confirmed in its turn.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return profile->getSilver() == 2000u; }));
    // 64 less the pack's 10 leaves 54, and the server's own record must agree with the profile.
    EXPECT_EQ(profile->getGold(), 54u);
    EXPECT_EQ(local.player(uid)["gold"].asUInt(), 54u);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "兑换成功！");

    // A later payment buys no second pack.
    local.setNow(nettest::LocalServer::kStartTime + 1);
    HostEntry::paySuccess(60);
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getGold(), 114u);
    EXPECT_EQ(profile->getSilver(), 2000u);
    EXPECT_EQ(profile->GetAddCoin(), 0);
}

// Each list fails at a different stage. With 100 silver missing, packs of 100 and 50 do not exceed
// it. With no gold, the 2000 pack is found but its price of 10 is beyond the gold packs of 5 and
// 9. Types 3 and 5 are never candidates.
TEST_F(ConfigDataUpgrade, WhenNoPackFitsNothingIsOfferedAndNothingStaleIsBought) {
    struct Case {
        const char* name;
        uint32_t gold;
        std::initializer_list<std::array<int, 3>> list;
    } cases[] = {
        {"no silver pack above the shortfall", 100, {{1, 60, 6}, {2, 100, 5}, {2, 50, 1}}},
        {"no gold pack for the missing gold", 0, {{1, 5, 1}, {2, 2000, 10}, {1, 9, 2}}},
        {"only the panels' entries", 100, {{3, 1, 10}, {5, 1, 30}}},
    };
    testsupport::HostCalls host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier shortcut chose packs 1 and 0 of another list.
        profile->setCurIndex(1);
        profile->SetSilver(0);
        profile->SetGold(c.gold);
        profile->UpgradeJudge(1001, UPDATE_SILVER);  // costs 100
        // Emptied before the list arrives, so the one box counted below is the answer to the list.
        KRMessageBox::clearShown();
        deliverList(c.list);
        ASSERT_EQ(KRMessageBox::shown().size(), 1u);
        EXPECT_EQ(KRMessageBox::shown()[0].kind, 1);
        EXPECT_EQ(KRMessageBox::shown()[0].text, "升级失败！银币不够.");
        // The index must be reset, not just left unused, because a later payment would look it up.
        EXPECT_EQ(profile->getSilverPackIndex(), ConfigData::kNoPack);

        // Even with the follow-up flag set, a later payment buys no remembered pack.
        const std::size_t requests = requestsInFlight();
        const std::size_t payments = host.named("requestCreateOrder").size();
        profile->setExchangeAfterPay(true);
        // Called directly in place of a server answer: the first argument is the new gold total,
        // not the amount bought. Flag and payment are both present here, so only the missing pack
        // keeps an exchange from starting.
        profile->ChangeGoldACK(500, PAY_GOLD);
        EXPECT_EQ(requestsInFlight(), requests);
        EXPECT_EQ(host.named("requestCreateOrder").size(), payments);
        EXPECT_EQ(profile->GetAddCoin(), 0);
        KRMessageBox::clearShown();
    }
}

TEST_F(ConfigDataUpgrade, OnlyTheExchangesOwnConfirmationCreditsItsSilver) {
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    profile->SetGold(100);
    profile->ShopBuy(0);
    // GetAddCoin is the silver waiting for its exchange to be confirmed. It is set as soon as the
    // purchase starts and returns to 0 when the exchange is credited or given up.
    ASSERT_EQ(profile->GetAddCoin(), 2000);

    // A payment confirmed meanwhile (from the shop, a web page, another device) is no exchange.
    profile->ChangeGoldACK(160, PAY_GOLD);
    EXPECT_EQ(profile->getGold(), 160u);
    EXPECT_EQ(profile->getSilver(), 0u);
    EXPECT_EQ(profile->GetAddCoin(), 2000);
    EXPECT_TRUE(KRMessageBox::shown().empty());

    // The kind decides what is credited: BUY_SILVER pays out the waiting 2000 and clears it, and
    // 150 is the earlier 160 less the price of 10.
    profile->ChangeGoldACK(150, BUY_SILVER);
    EXPECT_EQ(profile->getSilver(), 2000u);
    EXPECT_EQ(profile->GetAddCoin(), 0);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "兑换成功！");
}

TEST_F(ConfigDataUpgrade, EveryFailureReleasesThePendingExchange) {
    using korvath::server::Fault;
    using korvath::server::FaultRule;
    struct Case {
        const char* name;
        // Empty when the server is to answer normally, as in the revive case.
        std::optional<FaultRule> fault;
        bool duringRevive;
        // 0 where the exchange is given up, 2000 where an answer still gets through in the end.
        uint32_t silverAfter;
    } cases[] = {
        {"the server refuses", FaultRule{Fault::Refuse, "Money", "index"}, false, 0},
        {"the time request fails", FaultRule{Fault::Http500, "Base", "getTimeStamp"}, false, 0},
        // Asked again with the same signed change, which the server answers as it did first.
        {"the reply is lost", FaultRule{Fault::Drop, "Money", "index"}, false, 2000},
        {"the proof is wrong", FaultRule{Fault::BadToken, "Money", "index"}, false, 2000},
        // The exchange's own confirmation while a revive's gold is being paid still credits it.
        {"confirmed during a revive purchase", std::nullopt, true, 2000},
    };
    nettest::LocalServer local;
    local.addPlayer("buyer", 1000);
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetSilver(0);
        profile->SetGold(100);
        // The fault has to be in place before ShopBuy, and it is cleared only after settling, so
        // that it covers this exchange while the next one meets a healthy server.
        if (c.fault) local.server().injectFault(*c.fault);
        profile->setBuyGoldForRevive(c.duringRevive);
        profile->ShopBuy(0);
        ASSERT_EQ(profile->GetAddCoin(), 2000);
        nettest::LocalServer::settle();
        local.server().clearFaults();
        EXPECT_EQ(profile->GetAddCoin(), 0);
        EXPECT_EQ(profile->getSilver(), c.silverAfter);
        // The revive's own payment is still awaited.
        EXPECT_EQ(profile->getBuyGoldForRevive(), c.duringRevive);
        // The exchange's confirmation leaves this flag set, so it is reset by hand; the shared
        // profile would carry it into the next exchange and the next case.
        profile->setBuyGoldForRevive(false);

        const std::size_t requests = requestsInFlight();
        // Set afresh so that the price check passes however the case above ended; what is under
        // test is that no old exchange blocks the new one.
        profile->SetGold(100);
        profile->ShopBuy(0);
        EXPECT_EQ(requestsInFlight(), requests + 1) << "the next exchange starts";
        nettest::LocalServer::settle();
        EXPECT_EQ(profile->GetAddCoin(), 0);
    }
}

TEST_F(ConfigDataUpgrade, AFailedPaymentDropsTheExchangeThatWasToFollowIt) {
    nettest::LocalServer local;
    testsupport::HostCalls host;
    local.addPlayer("buyer", 0);
    profile->SetSilver(0);
    profile->UpgradeJudge(1001, UPDATE_SILVER);
    deliverList({{1, 60, 6}, {2, 2000, 10}});
    // The silver pack is at index 1 and the gold pack, the current index bought below, at index 0.
    ASSERT_EQ(profile->getSilverPackIndex(), 1);
    profile->setExchangeAfterPay(true);
    profile->ShopBuy(profile->getCurIndex());
    ASSERT_EQ(host.named("requestCreateOrder").size(), 1u);

    // The server refuses the payment's gold.
    local.server().injectFault({korvath::server::Fault::StatusZero, "Money", "index"});
    HostEntry::paySuccess(60);
    nettest::LocalServer::settle();
    EXPECT_FALSE(profile->getExchangeAfterPay());
    EXPECT_EQ(profile->getSilverPackIndex(), ConfigData::kNoPack);

    // A later, unrelated payment is credited and buys no exchange.
    local.setNow(nettest::LocalServer::kStartTime + 1);
    HostEntry::paySuccess(60);
    nettest::LocalServer::settle();
    // Both payments of 60 are in the total. The refusal cost the player the exchange that was to
    // follow, not the gold of the first payment.
    EXPECT_EQ(profile->getGold(), 120u);
    EXPECT_EQ(profile->getSilver(), 0u);
    EXPECT_EQ(profile->GetAddCoin(), 0);
}

TEST_F(ConfigDataUpgrade, AnExchangeIsAnsweredAsTheExchangeThatWasSentWhateverWasAskedSince) {
    nettest::LocalServer local;
    const uint32_t uid = local.addPlayer("buyer", 100);
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    // Matches the player's gold on the server, so the final total can be worked out by hand: 100 -
    // 10 + 60 = 150.
    profile->SetGold(100);
    // The exchange's answer is slow: a payment reported meanwhile is asked for before it comes.
    local.server().injectFault({korvath::server::Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(1000)});
    profile->ShopBuy(0);
    // Waits until the exchange itself has reached the server, past its time request. Reporting the
    // payment sooner would test a different order of events.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] {
        const auto requests = local.server().requests();
        return !requests.empty() && requests.back().module == "Money";
    }));
    ASSERT_EQ(profile->GetAddCoin(), 2000) << "the exchange is still waiting for its answer";
    HostEntry::paySuccess(60);
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getSilver(), 2000u);
    EXPECT_EQ(profile->GetAddCoin(), 0);
    EXPECT_EQ(profile->getGold(), 150u);
    EXPECT_EQ(local.player(uid)["gold"].asUInt(), 150u);
    // One box for two confirmed changes: the exchange announces itself and the payment stays
    // silent. Two boxes, or none, would mean that the answers were matched to the wrong requests.
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "兑换成功！");
}

TEST_F(ConfigDataUpgrade, APaymentReportedBeforeAnExchangeIsSentReplacesNothing) {
    nettest::LocalServer local;
    const uint32_t uid = local.addPlayer("buyer", 100);
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    profile->SetGold(100);
    profile->ShopBuy(0);
    // Reported before the exchange's time has come back: both are sent and both are credited.
    HostEntry::paySuccess(60);
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getSilver(), 2000u);
    EXPECT_EQ(profile->GetAddCoin(), 0);
    // 100 - 10 + 60 = 150 whichever change is answered first. A total of 90 or 160 would mean that
    // one of them had replaced the other.
    EXPECT_EQ(profile->getGold(), 150u);
    EXPECT_EQ(local.player(uid)["gold"].asUInt(), 150u);
}

TEST_F(ConfigDataUpgrade, ASecondExchangeWaitsUntilTheFirstIsAnswered) {
    nettest::LocalServer local;
    local.addPlayer("buyer", 100);
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    profile->SetGold(100);
    profile->ShopBuy(0);
    const std::size_t requests = requestsInFlight();
    // The first exchange still holds its 2000 silver, so this call sends nothing and does not
    // raise the waiting amount to 4000.
    profile->ShopBuy(0);
    EXPECT_EQ(requestsInFlight(), requests);
    EXPECT_EQ(profile->GetAddCoin(), 2000);

    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getSilver(), 2000u);
    // Only one price of 10 was taken from the 100.
    EXPECT_EQ(profile->getGold(), 90u);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "兑换成功！");
    EXPECT_GE(silverUpdates(), 1) << "the open dialog shows the new silver";

    // A refused answer gives the pending exchange up, so the next one may start.
    local.server().injectFault({korvath::server::Fault::StatusZero, "Money", "index"});
    profile->ShopBuy(0);
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->GetAddCoin(), 0);
    EXPECT_EQ(profile->getSilver(), 2000u);
    // Starts only because the refusal brought GetAddCoin back to 0. This exchange is left waiting
    // and is given up in TearDown.
    profile->ShopBuy(0);
    EXPECT_EQ(profile->GetAddCoin(), 2000);
}

TEST_F(ConfigDataUpgrade, ShopBuyRefusesWhatItCannotBuy) {
    profile->ShopBuy(0);  // no list at all
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}, {1, 60, 6}, {5, 1, 30}}));
    testsupport::HostCalls host;
    const std::size_t requests = requestsInFlight();
    // The list has three entries, so -1 and 3 lie just outside the valid indexes 0 to 2.
    profile->ShopBuy(-1);
    profile->ShopBuy(3);
    profile->ShopBuy(2);  // kinds 3-5 are the panels' business
    EXPECT_EQ(requestsInFlight(), requests);
    EXPECT_TRUE(host.named("requestCreateOrder").empty());

    // One gold short of the price of 10. The refusal comes from the profile's own figure, before
    // anything is sent.
    profile->SetGold(9);
    profile->ShopBuy(0);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "兑换失败！金币不够，请购买.");
    KRMessageBox::clearShown();
    ShowTip::SetNetOK(false);
    profile->ShopBuy(1);
    // The network state is static, so it is restored right after the call and before the ASSERT,
    // which could otherwise leave the test early with the network still off.
    ShowTip::SetNetOK(true);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "商城购买需要连接网络！");
    EXPECT_TRUE(host.named("requestCreateOrder").empty());
}

TEST_F(ConfigDataUpgrade, OnTheWoChannelAShortfallOnlyTellsAndTheStoreSellsNothing) {
    const char* channel = GameConfig::CURRENT_APP_CHANLE;
    GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_Wo;
    const std::size_t requests = requestsInFlight();
    profile->SetSilver(10);
    profile->UpgradeJudge(1001, UPDATE_SILVER);
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, 2000, 10}}));
    // More than the price of 10, so the channel is the only thing that can stop the purchase.
    profile->SetGold(100);
    profile->ShopBuy(0);
    // Restored before the first check: the channel is global, and a failing ASSERT would otherwise
    // leave it changed for later tests.
    GameConfig::CURRENT_APP_CHANLE = channel;

    EXPECT_EQ(requestsInFlight(), requests);
    EXPECT_FALSE(JLoader::GetInstance()->isWorking());
    // The one box comes from the upgrade judge; the store's refusal adds none.
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "升级失败！银币不够.");
    EXPECT_EQ(profile->GetAddCoin(), 0);
}

TEST_F(ConfigDataUpgrade, TheTutorialCanBlockTheSilverButton) {
    profile->SetSilver(1000);
    // Town lesson 7 (turn a card) refuses the upgrade button.
    CSingleton<CTeachingData>::instance()->Init();
    CSingleton<CTeachingData>::instance()->GotoTownSceneStep(7);
    profile->SilverUpgrade(2000 + 1001);
    // The same press with the same silver succeeds at step 11, which shows that the lesson alone
    // refused it before.
    CSingleton<CTeachingData>::instance()->GotoTownSceneStep(11);
    EXPECT_EQ(profile->GetCurLevelByID(1001), 1);
    profile->SilverUpgrade(2000 + 1001);
    EXPECT_EQ(profile->GetCurLevelByID(1001), 2);
}

TEST_F(ConfigDataUpgrade, TheWaitingOverlayStaysOnTheSceneUntilTheListArrives) {
    testsupport::HeadlessApp app;
    app.director().runWithScene(engine::Scene::create());
    // One step lets the director make the scene the running one; the count of children taken below
    // is then the baseline for the overlay.
    app.step();
    engine::Scene* scene = app.director().getRunningScene();
    const std::size_t before = scene->getChildrenCount();
    profile->SetSilver(0);
    profile->UpgradeJudge(1001, UPDATE_SILVER);
    app.step();
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    EXPECT_NE(dynamic_cast<LoadingLayer*>(scene->getChildren().back().get()), nullptr);
    deliverList({{2, 2000, 10}});
    app.step();
    // The overlay is gone; the shortcut's offer now stands on the scene as the open message box.
    for (const auto& child : scene->getChildren()) EXPECT_EQ(dynamic_cast<LoadingLayer*>(child.get()), nullptr);
    // An open message box is a child of the scene as well, so the expected count follows isOpen
    // rather than assuming that the scene is back to its baseline.
    EXPECT_EQ(scene->getChildrenCount(), before + (KRMessageBox::isOpen() ? 1 : 0));
}
