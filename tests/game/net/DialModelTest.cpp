// The lottery model against the local game server: the wheel's prizes, the time-first request
// order, the own prizes and the postal details, and the one waiting path.
#include "net/DialModel.h"

#include "app/GameConfig.h"
#include "engine/Scene.h"
#include "game/net/LocalServer.h"
#include "net/MsgReqRes.h"
#include "support/HeadlessApp.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

namespace {

// The lottery screens, recording what the model handed them.
class LotteryProbe : public engine::Ref, public DialModelView {
public:
    // The returned object is autoreleased, so the fixture's RefPtr is what keeps it alive across
    // frames.
    static LotteryProbe* create() { return engine::createAutoreleased<LotteryProbe>(); }
    bool init() { return true; }
    void setSelfPrizeCount(int chances) override { calls.push_back("setSelfPrizeCount " + std::to_string(chances)); }
    void getPrizeCallback(const Json::Value& reply) override {
        calls.push_back("getPrizeCallback " + std::to_string(reply["status"].asInt()));
    }
    void setPlayerListData(const Json::Value&) override { calls.push_back("setPlayerListData"); }
    // A null array is logged as "none", which keeps it apart from an empty list, logged as 0.
    void setSelfPrizeData(engine::Array* prizes) override {
        calls.push_back(prizes ? "setSelfPrizeData " + std::to_string(prizes->count()) : "setSelfPrizeData none");
    }
    void reSetAddressPanel() override { calls.push_back("reSetAddressPanel"); }
    // One log for all callbacks, so a comparison checks their order and number along with their
    // arguments.
    std::vector<std::string> calls;
};

using Draw = nettest::LotteryDraw;

class DialModelTest : public ::testing::Test {
protected:
    // A scene has to be running and the player known to the server before the model is used. The
    // screen is attached last, so its log starts empty.
    void SetUp() override {
        app.director().runWithScene(engine::Scene::create());
        app.step();
        ConfigData::GetInstance()->InitConfig();
        uid = local.addPlayer("lucky", 0);
        model = DialModel::GetInstance();
        screen = LotteryProbe::create();
        // The same object goes in twice, since it is both a Ref and a DialModelView. Once the
        // probe is gone, the model's view reads as null.
        model->setView(screen.get(), screen.get());
        KRMessageBox::clearShown();
    }
    void TearDown() override {
        // Lets replies still on their way arrive while the server and the application, both
        // members of the fixture, are alive.
        nettest::LocalServer::settle();
        KRMessageBox::clearShown();
    }
    void giveOnServer(int chances, const std::vector<Draw>& draws) { local.giveDraws(uid, chances, draws); }
    // "module/action" of every request the server received since the last call.
    std::vector<std::string> newRequests() {
        const auto requests = local.server().requests();
        std::vector<std::string> names;
        // Starts where the previous call stopped and then moves the mark, so each request is
        // reported once.
        for (std::size_t i = seen; i < requests.size(); ++i) names.push_back(requests[i].module + "/" + requests[i].action);
        seen = requests.size();
        return names;
    }
    // Searches the whole history whatever newRequests has already reported, and matches the action
    // without the module.
    std::vector<korvath::server::RequestRecord> requestsOf(const std::string& action) {
        std::vector<korvath::server::RequestRecord> found;
        for (const auto& request : local.server().requests())
            if (request.action == action) found.push_back(request);
        return found;
    }

    // Members are destroyed in reverse order, so the screen goes before the server and the server
    // before the application. Keep the application first.
    testsupport::HeadlessApp app;
    nettest::LocalServer local;
    uint32_t uid = 0;
    DialModel* model = nullptr;
    engine::RefPtr<LotteryProbe> screen;
    std::size_t seen = 0;
};

}  // namespace

TEST_F(DialModelTest, TheWheelsEightPrizes) {
    struct Case {
        int id;
        const char* name;
        int amount, angle;
    };
    // Eight prizes share the circle evenly, so the angle is (id - 1) * 45: id 6 stands at 225.
    const Case cases[] = {
        {1, "iphone5S", 1, 0},   {2, "Korvath限量版纪念T恤", 1, 45}, {3, "Ovra保温杯", 1, 90},
        {4, "288金", 288, 135},  {5, "120金", 120, 180},             {6, "5000银", 5000, 225},
        {7, "补给箱&充电器各10", 10, 270}, {8, "2000银", 2000, 315},
    };
    ASSERT_EQ(model->getPrizeList()->count(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const Case& c = cases[i];
        const DialPrizeVO* prize = model->getPrizeVOByID(c.id);
        ASSERT_NE(prize, nullptr) << c.id;
        EXPECT_EQ(model->getPrizeList()->at(i), prize) << "in id order";
        EXPECT_STREQ(model->getPrizeNameByID(c.id), c.name);
        EXPECT_EQ(prize->amount, c.amount) << c.id;
        EXPECT_EQ(prize->angle, c.angle) << c.id;
    }
    // The ids just outside 1 to 8 and a negative one: both lookups answer null, so callers must
    // check before use.
    for (int id : {0, 9, -1}) {
        EXPECT_EQ(model->getPrizeNameByID(id), nullptr) << id;
        EXPECT_EQ(model->getPrizeVOByID(id), nullptr) << id;
    }
}

TEST_F(DialModelTest, OpeningLoadsTheDrawsLeftThenTheWinners) {
    giveOnServer(3, {});
    model->requestServerTime(GameConfig::REG_CHANCE);
    nettest::LocalServer::settle();
    // Each action waits for a time reply of its own. Only the first was asked for here; the model
    // itself goes on to the winner list once the chances have arrived.
    EXPECT_EQ(newRequests(),
              (std::vector<std::string>{"Base/getTimeStamp", "Round/chance", "Base/getTimeStamp", "Round/winList"}));
    EXPECT_EQ(model->m_iChances, 3);
    EXPECT_EQ(model->m_iServerTime, nettest::LocalServer::kStartTime);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"setSelfPrizeCount 3", "setPlayerListData"}));
    EXPECT_EQ(requestsOf("winList").at(0).form.at("row"), "8");
}

TEST_F(DialModelTest, ADrawReachesTheWheelWhateverItsStatus) {
    giveOnServer(1, {});
    model->requestServerTime(GameConfig::REG_ROUND);
    nettest::LocalServer::settle();
    // Moves the server clock on, so the second draw gets a different time reply from the first.
    local.setNow(nettest::LocalServer::kStartTime + 1);
    model->requestServerTime(GameConfig::REG_ROUND);  // no draw left: status 0, a box, and the wheel still hears
    nettest::LocalServer::settle();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"getPrizeCallback 1", "getPrizeCallback 0"}));
    EXPECT_EQ(KRMessageBox::shown().size(), 1u);
    // Both draws reached the server, so the refusal is the server's answer and not a check in the
    // model.
    EXPECT_EQ(requestsOf("round").size(), 2u);
}

TEST_F(DialModelTest, OwnPrizesThenTwoPhysicalPrizesGetTwoPostalRequests) {
    // Each draw is id, prize id and a flag for a physical prize. 11 and 13 are goods to be posted;
    // 12 is the 288 gold between them, which the postal step must pass over.
    giveOnServer(0, {{11, 1, 1}, {12, 4, 0}, {13, 3, 1}});
    model->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
    nettest::LocalServer::settle();
    ASSERT_NE(model->getSelfPrizeList(), nullptr);
    ASSERT_EQ(model->getSelfPrizeList()->count(), 3u);
    const auto* first = model->getSelfPrizeList()->atAs<DialSelfPrizeVO>(0);
    EXPECT_EQ(first->id, 11);
    EXPECT_EQ(first->prizeId, 1);
    EXPECT_EQ(first->obj, 1);
    EXPECT_EQ(first->time->getString(), "2026-01-01 08:00:00");
    EXPECT_EQ(screen->calls, std::vector<std::string>{"setSelfPrizeData 3"});

    // Texts as the player typed them, "&" and "=" included: the server's token check only
    // passes when the token took them as typed and the body carried them encoded.
    model->m_strName = "张三&李四";
    model->m_strProvince = "广东";
    model->m_strCity = "广州";
    model->m_strArea = "天河=区";
    model->m_strAddress = "体育西路1号 A座" + std::string(20, '#');  // a body far past 255 bytes
    model->m_strZip = "510000";
    model->m_strPhone = "13800000000";
    // Drops the entry from the prize list, so only the postal replies are compared below.
    screen->calls.clear();
    model->requestServerTime(GameConfig::REG_POST_INFO);
    nettest::LocalServer::settle();
    const auto posts = requestsOf("postInfo");
    // One request per physical prize, in list order, both from a single call.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].form.at("id"), "11");
    EXPECT_EQ(posts[1].form.at("id"), "13");
    // The four address parts are joined by underscores from province down to street, and the "="
    // inside one of them arrives intact.
    EXPECT_EQ(posts[0].form.at("addr"), "广东_广州_天河=区_体育西路1号 A座" + std::string(20, '#'));
    EXPECT_EQ(posts[0].form.at("name"), "张三&李四");
    EXPECT_EQ(posts[0].form.count("uid"), 0u);
    // Read from the server's own record, by position in the list given above: 0 and 2 are the
    // physical prizes, 1 is the gold.
    const Json::Value draws = local.player(uid)["draws"];
    EXPECT_EQ(draws[0]["addrinfo"].asInt(), 1) << "the server accepted the first";
    EXPECT_EQ(draws[2]["addrinfo"].asInt(), 1) << "and the second";
    EXPECT_EQ(draws[1]["addrinfo"].asInt(), 0);
    // The panel is reset once per reply, so twice for two prizes.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"reSetAddressPanel", "reSetAddressPanel"}));
    ASSERT_FALSE(KRMessageBox::shown().empty());
    EXPECT_EQ(KRMessageBox::shown()[0].text,
              "提交成功，我们会在7日内将礼品寄到您所填写的送货地址上，请注意查收！感谢您对我们游戏的关爱");
}

TEST_F(DialModelTest, AnEmptyOwnPrizeReplyKeepsTheEarlierList) {
    giveOnServer(0, {{21, 2, 1}});
    model->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
    nettest::LocalServer::settle();
    ASSERT_EQ(model->getSelfPrizeList()->count(), 1u);
    // Replaces the player's draws on the server with none, so the next reply has no prizes to
    // list.
    giveOnServer(0, {});
    screen->calls.clear();
    model->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
    nettest::LocalServer::settle();
    // The model holds on to the old list although the screen is told there is nothing, so the two
    // may differ after such a reply.
    EXPECT_EQ(model->getSelfPrizeList()->count(), 1u);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"setSelfPrizeData none"});
}

TEST_F(DialModelTest, NoPostalRequestWhenNoOwnPrizeIsPhysical) {
    // Prizes 6 and 8 are the two silver amounts, both with the physical flag at 0.
    giveOnServer(0, {{32, 6, 0}, {33, 8, 0}});
    model->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
    nettest::LocalServer::settle();
    ASSERT_EQ(model->getSelfPrizeList()->count(), 2u);
    // Every postal field is filled, so a missing entry cannot be the reason why no request goes
    // out.
    model->m_strName = model->m_strProvince = model->m_strCity = model->m_strArea = model->m_strAddress = "x";
    model->m_strZip = model->m_strPhone = "1";
    model->requestServerTime(GameConfig::REG_POST_INFO);
    nettest::LocalServer::settle();
    EXPECT_TRUE(requestsOf("postInfo").empty()) << "silver needs no address";
}

TEST_F(DialModelTest, TwoRequestsOnTheirWayAreEachSentOnce) {
    giveOnServer(5, {});
    model->requestServerTime(GameConfig::REQ_WIN_LIST);
    model->requestServerTime(GameConfig::REG_ROUND);  // before the first time reply
    nettest::LocalServer::settle();
    // Both time requests leave before either reply is in. Each reply must then release its own
    // action, in the order asked; a single remembered action would send one twice and lose the
    // other.
    EXPECT_EQ(newRequests(),
              (std::vector<std::string>{"Base/getTimeStamp", "Base/getTimeStamp", "Round/winList", "Round/round"}));
    // Five chances less the one draw.
    EXPECT_EQ(local.player(uid)["chances"].asInt(), 4) << "one draw spent, not two";
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"setPlayerListData", "getPrizeCallback 1"}));
}

TEST_F(DialModelTest, WithTheScreenClosedRepliesChangeOnlyTheModel) {
    giveOnServer(2, {{41, 5, 0}});
    // Gives up the fixture's reference; the frame after it lets the probe go, before any request
    // is made.
    screen.reset();
    app.step();
    model->requestServerTime(GameConfig::REG_CHANCE);
    nettest::LocalServer::settle();
    model->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
    nettest::LocalServer::settle();
    // Both replies still update the model, with no screen to call.
    EXPECT_EQ(model->m_iChances, 2);
    EXPECT_EQ(model->getSelfPrizeList()->count(), 1u);
    EXPECT_EQ(model->getView(), nullptr);
}

TEST_F(DialModelTest, TheOnlineTimeModelsDrawRaisesTheChances) {
    model->m_iChances = 2;
    // Calls the hook directly, without a request to the server, so the rise from 2 to 3 comes from
    // the hook alone.
    MsgReqRes::GetInstance()->Hooks().dialChanceAdded();
    EXPECT_EQ(model->m_iChances, 3);
}
