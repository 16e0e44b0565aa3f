// The request layer and the request catalogue against the local game server: the URL rewrite,
// the time-first pattern, every gold change and its proof, the profile upload, the ranking and
// the registration reply.
#include "game/net/NetFixture.h"

#include "app/GameConfig.h"
#include "engine/Node.h"
#include "model/GameModel.h"
#include "net/DeviceInfoDelegate.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "net/TalkingDataModel.h"
#include "platform/TDCCItem.h"
#include "support/LogCapture.h"
#include "tools/FormatString.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include "engine/Analytics.h"
#include "engine/AnalyticsRecorder.h"

#include <gtest/gtest.h>

using nettest::LocalServer;
using nettest::NetFixture;

namespace {

void settle() { LocalServer::settle(); }

// The title scene as far as the registration reply goes.
class RegisteringNode : public engine::Node, public RegisterReplyTarget {
public:
    static RegisteringNode* create() { return engine::createAutoreleased<RegisteringNode>(); }
    void RegisterSuccess(uint32_t uid, uint32_t gold) override { results.push_back(tools::formatString("ok %u %u", uid, gold)); }
    void RegisterFaild(const std::string& info) override { results.push_back("failed " + info); }
    std::vector<std::string> results;
};

// The token is made from the raw nickname while the body carries the encoded one. Without the
// encoding, a name such as "x&=1" would split the form into extra fields, and the name received
// would no longer be the one the token was made from.
void sendRegistration(const std::string& nickname, engine::Node* target) {
    const std::string mac = DeviceInfoDelegate::GetMacAddress();
    const std::string token = StringTool::MakeMD5TokenStr(nickname + mac + "android");
    const std::string body = "nickname=" + StringTool::UrlEncode(nickname) + "&mac=" + mac + "&os=android&token=" + token;
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest("Register", (link->GetUrlHead() + "User/newgame/").c_str(), body.c_str(), target);
}

}  // namespace

// What follows the question mark is split at slashes: the first non-empty piece becomes m, the
// second a, and further pieces are dropped, so A/b/c/d gives m=A&a=b. Empty pieces from leading,
// doubled or trailing slashes are skipped, as is a second question mark. A URL without a question
// mark, such as the list file's, stays as it is.
TEST(RedefineURL, RewritesThePathIntoModuleAndAction) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"http://h/game.php?Base/getTimeStamp/", "http://h/game.php?m=Base&a=getTimeStamp"},
        {"http://h/game.php?PayFirst/", "http://h/game.php?m=PayFirst"},
        {"http://h/game.php?Sign/signRecord", "http://h/game.php?m=Sign&a=signRecord"},
        {"http://h/game.php?Invite/invited", "http://h/game.php?m=Invite&a=invited"},
        {"http://h/game.php?A/b/c/d", "http://h/game.php?m=A&a=b"},
        {"http://h/game.php?//Round//round//", "http://h/game.php?m=Round&a=round"},
        {"http://h/game.php??Money/index/", "http://h/game.php?m=Money&a=index"},
        {"http://h/game.php?///", "http://h/game.php?"},
        {"http://h/game.php?", "http://h/game.php?"},
        {"http://h/list.xml", "http://h/list.xml"},
    };
    for (const Case& c : cases) {
        std::string url = c.in;
        MsgReqRes::RedefineURL(url);
        EXPECT_EQ(url, c.out) << c.in;
    }
}

TEST_F(NetFixture, EveryGoldChangeSendsItsPurposeAndTheServersFigureIsTaken) {
    GameModel::GetInstance()->setExchangeList(nullptr);
    struct Case {
        ChangeGoldType type;
        int change;
        int amount;
        const char* ps;
        const char* notification;  // posted by the confirmed reply ("" when none)
    } cases[] = {
        {BUY_CHARGING_BOX, -30, 3, "buy#endless_chongdian#3", "ServerResGoldUse"},
        {BUY_SUPPLY_CRATE, -20, 2, "buy#rush_buji#2", "ServerResGoldUse"},
        {BUY_THIRD_SKILL_SLOT, -10, 1, "buy#skill3_slot#1", "buySkillSlotSuccess"},
        {REVIVE_GOLD, -10, 0, "buy#useGolgToRevive#", "useGoldToReviveSuccess"},
        {PAY_GOLD, 60, 1, "pay#0", ""},
        {WAR_AWARD, 15, 0, "war_award", ""},
    };
    // The rows share one player and build on each other: the server's gold runs from 100 to 70,
    // 50, 40, 30, 90 and 105. A row added in the middle needs no new figures, because the expected
    // gold is read from the server before the request.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ps);
        // The cast turns a negative change into a large unsigned number, and the unsigned sum
        // wraps back to the right figure: 100 plus the cast of -30 is 70.
        const std::uint32_t expected = serverGold() + static_cast<std::uint32_t>(c.change);
        MsgReqRes::GetInstance()->ReqChangeGold(c.change, c.type, 0, c.amount);
        settle();
        EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "Money/index"}));
        const auto form = lastForm("Money", "index");
        EXPECT_EQ(form.at("ps"), c.ps);
        EXPECT_EQ(form.at("type"), "1");
        EXPECT_EQ(form.at("change"), std::to_string(c.change));
        EXPECT_EQ(serverGold(), expected);
        // The war award's gold goes to the war board, every other one to the profile.
        if (c.type != WAR_AWARD) {
            EXPECT_EQ(profile->getGold(), expected);
        }
        // Read even for rows that expect no notification, because reading clears the trace.
        // Otherwise the crate row could be satisfied by the ServerResGoldUse that the charging box
        // row left behind.
        const auto names = posted();
        if (*c.notification) {
            EXPECT_NE(std::find(names.begin(), names.end(), c.notification), names.end());
        }
    }
    EXPECT_TRUE(profile->getHaveThiredSkillSlot());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(NetFixture, TheWarAwardGoesToTheBoardWithItsRewardReported) {
    auto recorder = std::make_shared<engine::AnalyticsRecorder>();
    engine::Analytics::setInstance(recorder);
    uint32_t awarded = 0;
    // The hook is handed the server's new total, 100 + 10 = 110, and not the award of 10. It
    // captures a local by reference, so it has to be taken out again before that local goes.
    MsgReqRes::GetInstance()->Hooks().warAwardDone = [&](uint32_t money) { awarded = money; };
    TalkingDataModel::GetInstance()->setCrtRewardGold(10, "领取通关奖励金条");
    MsgReqRes::GetInstance()->ReqChangeGold(10, WAR_AWARD, 0, 0);
    settle();
    MsgReqRes::GetInstance()->Hooks().warAwardDone = nullptr;
    EXPECT_EQ(awarded, 110u);
    EXPECT_EQ(recorder->count("TDCCVirtualCurrency.onReward"), 1u);
}

// Both changes wait for a timestamp at once, so the second must not overwrite the first. Two time
// requests go out, then both posts in the order they were made, and 100 - 10 - 20 leaves 70 on
// both sides.
TEST_F(NetFixture, TwoGoldChangesBeforeTheTimeAreEachSentAndConfirmed) {
    MsgReqRes::GetInstance()->ReqChangeGold(-10, BUY_CHARGING_BOX, 0, 1);
    MsgReqRes::GetInstance()->ReqChangeGold(-20, BUY_SUPPLY_CRATE, 0, 2);
    settle();
    EXPECT_EQ(received(),
              (std::vector<std::string>{"Base/getTimeStamp", "Base/getTimeStamp", "Money/index", "Money/index"}));
    EXPECT_EQ(lastForm("Money", "index").at("ps"), "buy#rush_buji#2");
    EXPECT_EQ(serverGold(), 70u);
    EXPECT_EQ(profile->getGold(), 70u);
}

TEST_F(NetFixture, EachSignedRequestAsksItsOwnTime) {
    // Moving the server's clock by 5 seconds makes its answer differ from the start time, so the
    // time found in the form must have come from the reply.
    local->setNow(LocalServer::kStartTime + 5);
    MsgReqRes::GetInstance()->ReqGameInfo();
    MsgReqRes::GetInstance()->ReqChangeGold(-30, BUY_CHARGING_BOX, 0, 3);
    settle();
    EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "Base/getTimeStamp", "User/startGame",
                                                     "Money/index"}));
    EXPECT_EQ(lastForm("Money", "index").at("time"), std::to_string(LocalServer::kStartTime + 5));
    EXPECT_EQ(MsgReqRes::GetInstance()->GetServerTime(), LocalServer::kStartTime + 5);
}

TEST_F(NetFixture, TheProfileUploadCarriesTheUpgradeListsAndTakesTheServersGold) {
    profile->GetCurFortifacationInfoVec().clear();
    // Differs from the server's 100, so the 100 found after the upload can only have come from the
    // reply.
    profile->SetGold(7);
    MsgReqRes::GetInstance()->ReqGameInfo();
    settle();
    const auto form = lastForm("User", "startGame");
    EXPECT_EQ(form.at("fortification"), "");
    // Rebuilds the upload format, id:level pairs joined by #: hero 1 at level 3 and hero 2 at
    // level 1 would give 1:3#2:1.
    std::string heroes;
    for (const SBaseInfo& hero : profile->GetCurHeroInfoVec())
        heroes += (heroes.empty() ? "" : "#") + tools::formatString("%d:%d", hero.id, hero.level);
    EXPECT_FALSE(heroes.empty());
    EXPECT_EQ(form.at("hero"), heroes);
    EXPECT_EQ(form.at("mac"), DeviceInfoDelegate::GetMacAddress());
    EXPECT_EQ(profile->getGold(), 100u);
    EXPECT_EQ(local->player(uid)["profile"]["hero"].asString(), heroes);
    const auto names = posted();
    EXPECT_NE(std::find(names.begin(), names.end(), "UpdateGoldOnly"), names.end());
}

// The fixture starts profile and server at the same 100 gold, so the reply brings equal gold in
// each row and the channel alone decides on the repeat. The channel is a process-wide setting,
// which is why the old value is put back at the end.
TEST_F(NetFixture, EqualGoldRepeatsTheUploadOnlyOnTheTencentAndBaiduChannels) {
    const char* const saved = GameConfig::CURRENT_APP_CHANLE;
    struct Case {
        const char* channel;
        bool repeats;
    } cases[] = {{GameConfig::APP_CHANLE_TENCENT, true},
                 {GameConfig::APP_CHANLE_Baidu, true},
                 {GameConfig::APP_CHANLE_SELF_RUN, false},
                 {GameConfig::APP_CHANLE_MM, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        GameConfig::CURRENT_APP_CHANLE = c.channel;
        posted();
        MsgReqRes::GetInstance()->ReqGameInfo();
        settle();
        const auto names = posted();
        EXPECT_EQ(std::count(names.begin(), names.end(), "RepeatUpdateServerGold"), c.repeats ? 1 : 0);
    }
    GameConfig::CURRENT_APP_CHANLE = saved;
}

TEST_F(NetFixture, TheRankingFillsTheRankTableFromTheServer) {
    local->server().editState([](korvath::server::ServerState& state) {
        const std::uint32_t other = state.addPlayer(std::string(60, 'n'), "m", 0);
        (*state.player(other))["bestScore"] = 900u;
    });
    profile->setEndlessBestScore(300);
    int callbacks = 0;
    MsgReqRes::GetInstance()->Hooks().rankCallBack = [&] { ++callbacks; };
    MsgReqRes::GetInstance()->ReqRank(nullptr);
    settle();
    MsgReqRes::GetInstance()->Hooks().rankCallBack = nullptr;
    EXPECT_EQ(callbacks, 1);
    const auto form = lastForm("Rank", "GetRank");
    EXPECT_EQ(form.at("value"), "300");
    const auto& ranks = profile->GetRankMap();
    // Stops here on a wrong size, since the lookups below need ranks 1 and 2. Ranks count from 1
    // with the highest score first: 900 for the added player, then the 300 that this same request
    // uploaded.
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks.at(1).endlessScore, "900");
    // The 60-byte nickname is cut to kNicknameBytes on its way into the table; the entry is not
    // refused.
    EXPECT_EQ(ranks.at(1).nickname, std::string(RankInfo::kNicknameBytes, 'n'));
    EXPECT_EQ(ranks.at(2).uid, uid);
    EXPECT_EQ(ranks.at(2).endlessScore, "300");
    EXPECT_EQ(profile->GetSelfRankId(), 2);
}

TEST_F(NetFixture, TheRegistrationReplyReachesItsTargetOnlyWhileTheTargetLives) {
    engine::RefPtr<RegisteringNode> title(RegisteringNode::create());
    sendRegistration("新玩家&=1", title.get());
    settle();
    ASSERT_EQ(title->results.size(), 1u);
    EXPECT_EQ(title->results[0], tools::formatString("ok %u 0", uid + 1));
    EXPECT_EQ(local->player(uid + 1)["nickname"].asString(), "新玩家&=1");
    EXPECT_EQ(MsgReqRes::GetInstance()->GetTargetNode(), nullptr);

    // A name the server cannot keep is refused to the same target.
    sendRegistration("abcdefghijklm", title.get());
    settle();
    ASSERT_EQ(title->results.size(), 2u);
    EXPECT_EQ(title->results[1].rfind("failed ", 0), 0u);

    // A title scene that is gone before the reply gets nothing (and nothing crashes).
    {
        // The inner scope gives up the test's reference before settle() handles the reply, so the
        // request layer has to notice by itself that its target is gone.
        engine::RefPtr<RegisteringNode> gone(RegisteringNode::create());
        sendRegistration("later", gone.get());
    }
    settle();
    EXPECT_EQ(MsgReqRes::GetInstance()->GetTargetNode(), nullptr);
}

TEST_F(NetFixture, AShareTimeGoesToTheShareRewardsOnceAndAnotherTimeRequestCancelsTheShare) {
    std::vector<int> shared;
    // ScopedHook brings the earlier hook back even if the test ends early. The lambda refers to a
    // local vector, so it must not stay installed after the test.
    const nettest::ScopedHook kept(MsgReqRes::GetInstance()->Hooks().shareWeiBoTime,
                                   [&](int time) { shared.push_back(time); });
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_SHARE);
    settle();
    EXPECT_EQ(shared, std::vector<int>{static_cast<int>(LocalServer::kStartTime)});
    EXPECT_EQ(MsgReqRes::GetInstance()->GetTimeType(), REQ_TIME_NORMAL);
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_SHARE);
    // This call changes the pending type before either reply is handled, so neither time reaches
    // the share hook and the list keeps its single entry.
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_NORMAL);
    settle();
    EXPECT_EQ(shared.size(), 1u);
}

TEST_F(NetFixture, BuyingSilverIsCreditedAndReportedWithItsPrice) {
    auto recorder = std::make_shared<engine::AnalyticsRecorder>();
    engine::Analytics::setInstance(recorder);
    auto* list = engine::Array::create();
    auto* pack = new ExchangeVO();
    pack->setType(EXCHANGE_SILVER_FOR_GOLD);
    // The left number is the silver credited and the right number the gold paid: 5000 silver for
    // 10 gold, which takes the player from 100 gold to 90.
    pack->setNumLeft(5000);
    pack->setNumRight(10);
    list->add(pack);
    pack->release();
    list->retain();
    GameModel::GetInstance()->setExchangeList(list);
    profile->SetSilver(0);
    profile->ShopBuy(0);
    settle();
    EXPECT_EQ(profile->getSilver(), 5000u);
    EXPECT_EQ(profile->getGold(), 90u);
    EXPECT_EQ(lastForm("Money", "index").at("ps"), "buy#silver#5000");
    EXPECT_EQ(recorder->count("TDCCItem.onPurchase"), 1u);
}

TEST_F(NetFixture, TheHonourUploadCarriesTheBestEndlessScore) {
    profile->setEndlessBestScore(4321);
    profile->setEndlessScore(12);
    MsgReqRes::GetInstance()->SendHonor();
    settle();
    // No time request comes first here, unlike the gold changes and the profile upload.
    EXPECT_EQ(received(), std::vector<std::string>{"Honour/AlterSampleData"});
    EXPECT_EQ(lastForm("Honour", "AlterSampleData").at("honour"), "4321");
    EXPECT_EQ(local->player(uid)["bestScore"].asUInt(), 4321u);
}

TEST_F(NetFixture, TheLogNeverShowsTokensSaltsOrTypedTexts) {
    testsupport::LogCapture log;
    engine::RefPtr<RegisteringNode> title(RegisteringNode::create());
    sendRegistration("私密昵称", title.get());
    MsgReqRes::GetInstance()->ReqChangeGold(-5, BUY_CHARGING_BOX, 0, 1);
    settle();
    const auto form = lastForm("Money", "index");
    for (const std::string& secret : {std::string("私密昵称"), StringTool::UrlEncode("私密昵称"), form.at("token"),
                                      MsgReqRes::GetInstance()->GetKey(), MsgReqRes::GetInstance()->GetServerKey(),
                                      std::string(DeviceInfoDelegate::GetMacAddress())}) {
        EXPECT_EQ(log.count(secret), 0) << secret;
    }
    // Proves that request logging was captured at all; with an empty log the checks above would
    // pass without testing anything.
    EXPECT_GT(log.count("send to server url:"), 0);
}

TEST_F(NetFixture, RevivesAreReportedByThePriceStepOfTheirCount) {
    auto recorder = std::make_shared<engine::AnalyticsRecorder>();
    engine::Analytics::setInstance(recorder);
    struct Case {
        int paid;
        const char* label;
        const char* price;
    } cases[] = {{0, "第0到2次复活", "10"}, {1, "第0到2次复活", "10"}, {2, "第2到5次复活", "30"}, {4, "第2到5次复活", "30"},
                 {5, "第5到8次复活", "50"}, {7, "第5到8次复活", "50"}, {8, "第8到999次复活", "100"}, {30, "第8到999次复活", "100"}};
    // A step begins at its label's first number and ends just before its second: 1 earlier revive
    // still reports 10, while 2 reports 30, 5 reports 50 and 8 reports 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        recorder->clear();
        GameModel::GetInstance()->setReviveCountOfCrtLevel(c.paid);
        local->setNow(nettest::LocalServer::kStartTime + c.paid);  // each spend signed at a time of its own
        MsgReqRes::GetInstance()->ReqChangeGold(-1, REVIVE_GOLD, 0, 0);
        settle();
        ASSERT_EQ(recorder->count("TDCCItem.onPurchase"), 1u);
        // The reported price follows the step and not the charge, which is 1 gold in each row.
        // Eight such charges bring the profile from 100 to 92.
        const auto& values = recorder->events().back().values;
        EXPECT_EQ(values[0].second, c.label);
        EXPECT_EQ(values[2].second, c.price);
    }
    EXPECT_EQ(profile->getGold(), 92u);
}

TEST_F(NetFixture, GoldBoughtForAReviveLeavesTheGoldToTheRevive) {
    // With this flag set, the payment's reply clears the flag but leaves the profile's gold alone:
    // the server then holds 160 while the profile still shows 100.
    profile->setBuyGoldForRevive(true);
    MsgReqRes::GetInstance()->ReqChangeGold(60, PAY_GOLD, 0, 1);
    settle();
    EXPECT_FALSE(profile->getBuyGoldForRevive());
    EXPECT_EQ(profile->getGold(), 100u) << "the revive's own change sets it";
    const auto names = posted();
    EXPECT_NE(std::find(names.begin(), names.end(), "onBuyGoldSuccess"), names.end());
    MsgReqRes::GetInstance()->ReqChangeGold(-10, REVIVE_GOLD, 0, 0);
    settle();
    // The flag is gone by now, so the revive's reply sets the profile as usual: 100 + 60 - 10 =
    // 150.
    EXPECT_EQ(profile->getGold(), 150u);
}
