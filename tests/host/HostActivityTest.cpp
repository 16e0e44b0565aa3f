// The desktop's stand-in for the host activity, registered in the bridge's registry as the
// desktop host does: store purchases against the local server, shares and their rewards, and
// the logged-only kits.
#include "HostActivity.h"
#include "HostOptions.h"

#include "game/net/NetFixture.h"

#include "app/GameConfig.h"
#include "engine/Jni.h"
#include "engine/Random.h"
#include "model/GameModel.h"
#include "net/JLoader.h"
#include "net/Platform.h"
#include "net/ShareAwards.h"
#include "net/StorePayModel.h"
#include "net/WebView_Android.h"
#include "support/LogCapture.h"
#include "view/ui/SendWeiboUI.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using desktop::PayAnswer;
using desktop::PayRequest;
using nettest::LocalServer;
using nettest::NetFixture;

namespace {

class HostActivityTest : public NetFixture {
protected:
    // Only the desktop's handlers answer (the fixture's recording ones go).
    void install(PayAnswer answer, desktop::PayQuestion ask = {}) {
        engine::jni::clearRegistry();
        desktop::HostActivity::install({answer, std::move(ask)});
    }

    // The store list as the list server ships it; the index of its first gold pack.
    int loadStoreList() {
        JLoader* loader = JLoader::GetInstance();
        loader->setWorking(true);
        GameModel::GetInstance()->setExchangeList(nullptr);
        loader->startLoad(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL, GameConfig::EXCHANGE_XML_ON_LOAD);
        EXPECT_TRUE(LocalServer::pumpUntil([] { return GameModel::GetInstance()->GetExchangeList() != nullptr; }));
        loader->setWorking(false);
        engine::Array* list = GameModel::GetInstance()->GetExchangeList();
        for (std::size_t i = 0; list && i < list->count(); ++i) {
            const auto* entry = dynamic_cast<ExchangeVO*>(list->at(i));
            if (entry && entry->getType() == EXCHANGE_GOLD_FOR_MONEY) return static_cast<int>(i);
        }
        ADD_FAILURE() << "the store list has no gold pack";
        return 0;
    }
    const ExchangeVO& entry(int index) {
        return *dynamic_cast<ExchangeVO*>(GameModel::GetInstance()->GetExchangeList()->at(static_cast<std::size_t>(index)));
    }
};

}  // namespace

TEST_F(HostActivityTest, AStorePurchaseIsPaidOrCancelledInTheHost) {
    const int pack = loadStoreList();
    const int gold = entry(pack).getNumLeft();
    ASSERT_GT(gold, 0);
    struct Case {
        const char* what;
        PayAnswer answer;
        std::optional<bool> player;  // the player's choice when asked; none: no one to ask
        bool paid;
    } cases[] = {
        {"ok", PayAnswer::Ok, std::nullopt, true},
        {"cancel", PayAnswer::Cancel, std::nullopt, false},
        {"ask, pays", PayAnswer::Ask, true, true},
        {"ask, cancels", PayAnswer::Ask, false, false},
        {"ask, no one to ask", PayAnswer::Ask, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PayRequest> asked;
        desktop::PayQuestion question;
        if (c.player) {
            question = [&asked, choice = *c.player](const PayRequest& request) {
                asked.push_back(request);
                return choice;
            };
        }
        install(c.answer, question);
        local->setNow(LocalServer::kStartTime + (&c - cases));  // each purchase signed at a time of its own
        const std::uint32_t before = profile->getGold();
        const std::uint32_t serverBefore = serverGold();
        received();

        profile->ShopBuy(pack);
        // The kit answers on a later frame, not inside the purchase.
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(profile->getGold(), before);
        LocalServer::settle();

        const std::uint32_t expected = c.paid ? before + static_cast<std::uint32_t>(gold) : before;
        EXPECT_EQ(profile->getGold(), expected);
        EXPECT_EQ(serverGold(), c.paid ? serverBefore + static_cast<std::uint32_t>(gold) : serverBefore);
        const std::vector<std::string> requests = received();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "Money/index"), c.paid ? 1 : 0);
        if (c.paid) {
            EXPECT_EQ(lastForm("Money", "index").at("ps"), "pay#0");
        }
        if (c.player) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].itemId, entry(pack).getID());
            EXPECT_EQ(asked[0].gold, gold);
            EXPECT_EQ(asked[0].price, std::to_string(entry(pack).getNumRight()));
            EXPECT_EQ(asked[0].paymentName, GameConfig::CURRENT_PAYMENT);
        }
    }
}

TEST_F(HostActivityTest, TenpayPaysTheOrderTheGameServerMade) {
    const int pack = loadStoreList();
    const char* payment = GameConfig::CURRENT_PAYMENT;
    GameConfig::CURRENT_PAYMENT = GameConfig::PAYMENT_TENPAY;
    for (const bool pays : {true, false}) {
        SCOPED_TRACE(pays ? "pays" : "cancels");
        std::vector<std::size_t> ordersWhenAsked;
        install(PayAnswer::Ask, [&](const PayRequest& request) {
            EXPECT_EQ(request.paymentName, GameConfig::PAYMENT_TENPAY);
            ordersWhenAsked.push_back(local->player(uid)["orders"].size());
            return pays;
        });
        // Each order is signed in a second of its own, so the server does not take it for a repeat.
        local->setNow(LocalServer::kStartTime + (pays ? 1 : 2));
        const std::size_t ordersBefore = local->player(uid)["orders"].size();
        received();
        profile->ShopBuy(pack);
        LocalServer::settle();
        // The player is asked once the server holds the order; paying uploads the profile and
        // takes the server's gold (no gold change is sent).
        EXPECT_EQ(ordersWhenAsked, std::vector<std::size_t>{ordersBefore + 1});
        const std::vector<std::string> requests = received();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "Tencent/createOrder"), 1);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "User/startGame"), pays ? 1 : 0);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "Money/index"), 0);
        EXPECT_EQ(lastForm("Tencent", "createOrder").at("param"), std::to_string(entry(pack).getID()));
    }
    // A hand-over nobody waits for pays nothing.
    int asked = 0;
    install(PayAnswer::Ask, [&asked](const PayRequest&) { return ++asked > 0; });
    received();
    StorePayModel::GetInstance()->receiveOrderToken("id", "token_id=id");
    LocalServer::settle();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(received().empty());
    // A failed order ("-1") ends the payment unasked; the late real order finds none waiting.
    Platform::callPaySDK(1, "60", "6", "", "1:60");
    StorePayModel::GetInstance()->receiveOrderToken("", "-1");
    LocalServer::settle();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "Tencent/createOrder"}));
    GameConfig::CURRENT_PAYMENT = payment;
}

TEST_F(HostActivityTest, AnOrderWithoutGoldIsRefusedUnasked) {
    int asked = 0;
    install(PayAnswer::Ask, [&asked](const PayRequest&) { return ++asked > 0; });
    received();
    for (const char* gold : {"", "abc", "0", "-60", "60x"}) {
        SCOPED_TRACE(gold);
        Platform::callPaySDK(1, gold, "6", "", "1:60");
        LocalServer::settle();
    }
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(profile->getGold(), 100u);
}

TEST_F(HostActivityTest, MicroblogSharesCompleteAndAreRewarded) {
    install(PayAnswer::Cancel);
    SendWeiboUI* dialog = SendWeiboUI::GetInstance();
    ShareAwards* awards = ShareAwards::GetInstance();
    profile->setShareCount(0);
    profile->setLastShareTime(0);
    const std::uint32_t silver = profile->getSilver();
    // Signing in shows the game's compose dialog; its Send completes the share.
    auto share = [&](int kind, void (*signIn)()) {
        awards->setShareKind(kind);
        signIn();
        ASSERT_NE(dialog->getBoard(), nullptr);
        EXPECT_FALSE(dialog->getBoard()->isVisible());
        LocalServer::settle();
        ASSERT_NE(dialog->getBoard(), nullptr);
        EXPECT_TRUE(dialog->getBoard()->isVisible());
        dialog->OnSend();
        LocalServer::settle();
    };

    // The first share ever pays 3000.
    share(ShareAwards::SHARE_SINA, Platform::Sina_weiboInstance);
    EXPECT_EQ(profile->getSilver(), silver + 3000);
    EXPECT_EQ(profile->getShareCount(), 1);
    EXPECT_EQ(profile->getLastShareTime(), static_cast<int>(LocalServer::kStartTime));

    // A second one the same day pays nothing; the next day's pays the day's draw.
    local->setNow(LocalServer::kStartTime + 3600);
    share(ShareAwards::SHARE_TENCENT, Platform::Tcent_weiboInstance);
    EXPECT_EQ(profile->getSilver(), silver + 3000);
    EXPECT_EQ(profile->getShareCount(), 2);
    local->setNow(LocalServer::kStartTime + 86400);
    engine::Random::stream("shareAwards").script({(int64_t{70} * (int64_t{1} << 31) + 99) / 100});  // 1000 silver
    share(ShareAwards::SHARE_TENCENT, Platform::Tcent_weiboInstance);
    EXPECT_EQ(profile->getSilver(), silver + 3000 + 1000);
    EXPECT_EQ(profile->getShareCount(), 3);
    EXPECT_EQ(profile->getLastShareTime(), static_cast<int>(LocalServer::kStartTime + 86400));
}

TEST_F(HostActivityTest, TheWebViewAndOtherKitsAreLoggedWithoutTheirTexts) {
    install(PayAnswer::Cancel);
    testsupport::LogCapture log;
    const std::string params = "uid=4711&token=secret-params";
    const std::string url = "http://127.0.0.1/page?secret-url";
    WebView_Android* view = WebView_Android::create();
    view->showWebView(url, 10.9f, 20.0f, 300.0f, 200.0f, true, params);
    StorePayModel::GetInstance()->receiveOrderToken("token", "secret-order");
    Platform::callPaySDK(1, "60", "6", "", "4711:60");
    Platform::WeiXin_Instance();
    Platform::shareQQApplication();
    Platform::removeBlackLayer();
    LocalServer::settle();

    // Every call found its handler (the bridge logs the ones it misses).
    EXPECT_EQ(log.count("Failed to find method id"), 0);
    EXPECT_EQ(log.count("函数不存在"), 0);
    EXPECT_EQ(log.count("java类不存在"), 0);
    EXPECT_EQ(log.count("HostActivity: web view at 10,20 size 300x200, flag 1"), 1);
    for (const char* what : {"web page parameters", "web page address", "Tenpay order", "WeChat share", "QQ share",
                             "loading cover", "payment order: item 1, 60 gold, 6 yuan", "payment cancelled"}) {
        EXPECT_EQ(log.count(std::string("HostActivity: ") + what), 1) << what;
    }
    for (const std::string& line : log.lines()) {
        if (line.find("HostActivity:") == std::string::npos) continue;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("4711"), std::string::npos) << line;
    }
    EXPECT_TRUE(received().empty());
}

TEST(HostOptions, PayAnswers) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<PayAnswer> answer;  // what orders get; none: the arguments are refused
    } cases[] = {
        {{}, PayAnswer::Ask},
        {{"--pay", "ok"}, PayAnswer::Ok},
        {{"--pay", "cancel"}, PayAnswer::Cancel},
        {{"--pay", "ask"}, PayAnswer::Ask},
        {{"--screenshot", "a.png"}, PayAnswer::Ok},
        {{"--input", "5:back"}, PayAnswer::Ok},
        {{"--screenshot", "a.png", "--pay", "cancel"}, PayAnswer::Cancel},
        {{"--pay", "maybe"}, std::nullopt},
        {{"--pay"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto options = desktop::HostOptions::parse(c.arguments);
        ASSERT_EQ(options.has_value(), c.answer.has_value()) << testing::PrintToString(c.arguments);
        if (options) {
            EXPECT_EQ(options->payAnswer(), *c.answer) << testing::PrintToString(c.arguments);
        }
    }
    EXPECT_NE(std::string(desktop::HostOptions::usage()).find("--pay ok|cancel|ask"), std::string::npos);
}
