// The host bridge: the payment road, the payment name per channel, the Tenpay order against the
// local server, the web-page commands and the activity-object calls.
#include "game/net/NetFixture.h"

#include "app/GameConfig.h"
#include "engine/Analytics.h"
#include "engine/AnalyticsRecorder.h"
#include "engine/Jni.h"
#include "model/GameModel.h"
#include "net/DeviceInfoDelegate.h"
#include "net/HostEntry.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "net/StorePayModel.h"
#include "net/WebView_Android.h"
#include "support/LogCapture.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

using nettest::LocalServer;
using nettest::NetFixture;

namespace {

// Saves the two global settings and puts them back when the test ends, also when an ASSERT leaves
// it early. It keeps the pointers and not copies of the text, because the channel is recognised by
// its pointer: a restored copy with equal text would count as another channel.
struct ChannelGuard {
    const char* channel = GameConfig::CURRENT_APP_CHANLE;
    const char* payment = GameConfig::CURRENT_PAYMENT;
    ~ChannelGuard() {
        GameConfig::CURRENT_APP_CHANLE = channel;
        GameConfig::CURRENT_PAYMENT = payment;
    }
};

}  // namespace

TEST_F(NetFixture, APaymentSuccessBecomesAGoldChangeOrAnUploadForTenpay) {
    ChannelGuard guard;
    auto recorder = std::make_shared<engine::AnalyticsRecorder>();
    engine::Analytics::setInstance(recorder);
    struct Case {
        const char* payment;
        std::vector<std::string> requests;
        std::uint32_t gold;
    } cases[] = {
        {GameConfig::PAYMENT_SELF_RUN, {"Base/getTimeStamp", "Money/index"}, 160},
        {GameConfig::PAYMENT_TENPAY, {"Base/getTimeStamp", "User/startGame"}, 160},
    };
    // Both cases use the same player, so their order matters. The first adds the 60 paid to the
    // starting 100 through a gold change. The second starts at 160 and only uploads, so it must
    // stay at 160 and not reach 220. `received()` gives what came since its last call, which is
    // why each case lists just its own two requests.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        GameConfig::CURRENT_PAYMENT = c.payment;
        recorder->clear();
        // A reported payment uses up the held order id, as the null check below shows, so each
        // round needs a new one.
        GameModel::GetInstance()->makePayOrderID();
        HostEntry::paySuccess(60);
        LocalServer::settle();
        EXPECT_EQ(received(), c.requests);
        EXPECT_EQ(profile->getGold(), c.gold);
        EXPECT_EQ(GameModel::GetInstance()->getCrtPayOrderID(), nullptr);
        EXPECT_EQ(recorder->count("TDCCVirtualCurrency.onChargeSuccess"), 1u);
    }
    // Only the first case posts to Money/index, so the form read after the loop is still that one.
    EXPECT_EQ(lastForm("Money", "index").at("ps"), "pay#0");
    // A second report with no order held reports no null order.
    recorder->clear();
    GameConfig::CURRENT_PAYMENT = GameConfig::PAYMENT_TENPAY;
    HostEntry::paySuccess(60);
    LocalServer::settle();
    EXPECT_EQ(recorder->count("TDCCVirtualCurrency.onChargeSuccess"), 0u);
}

// The payment is Alipay throughout, so a different name in the host call can come only from the
// channel. Of the four channels, MM puts its own name there, Baidu passes the order text through,
// and the other two fall back to the name of the payment.
TEST_F(NetFixture, ThePaymentNameFollowsTheChannel) {
    ChannelGuard guard;
    GameConfig::CURRENT_PAYMENT = GameConfig::PAYMENT_ALIPAY;
    struct Case {
        const char* channel;
        const char* name;
    } cases[] = {{GameConfig::APP_CHANLE_MM, "移动MM"}, {GameConfig::APP_CHANLE_Baidu, "order-7"},
                 {GameConfig::APP_CHANLE_SELF_RUN, "支付宝"}, {GameConfig::APP_CHANLE_TENCENT, "支付宝"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        GameConfig::CURRENT_APP_CHANLE = c.channel;
        // Forgets the calls of the previous channel, so that exactly one order call is expected in
        // each round.
        host->clear();
        Platform::callPaySDK(3, "300", "30", "order-7", "1001:300");
        const auto calls = host->named("requestCreateOrder");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"3", "300", "30", c.name, "1001:300"}));
    }
    // A channel equal in text but not the constant itself is another channel.
    const std::string copy = GameConfig::APP_CHANLE_MM;
    // The global now points into `copy`. The text matches the MM constant but the address does
    // not, so the name falls back to that of the payment. The guard takes the pointer back out at
    // the end of the test.
    GameConfig::CURRENT_APP_CHANLE = copy.c_str();
    host->clear();
    Platform::callPaySDK(3, "300", "30", "order-7", "1001:300");
    EXPECT_EQ(host->named("requestCreateOrder").at(0).args[3], "支付宝");
}

TEST_F(NetFixture, ATenpayOrderIsCreatedOnTheServerAndHandedToTheHost) {
    // The `&` and `=` inside the first text have to arrive as part of one form value. Sent
    // unescaped, `open&id=1` would split into `openid=open` and a separate field `id=1`.
    HostEntry::requestSendOrder("open&id=1", "p=2");
    LocalServer::settle();
    const auto form = lastForm("Tencent", "createOrder");
    EXPECT_EQ(form.at("openid"), "open&id=1") << "host texts cannot add form fields";
    EXPECT_EQ(form.at("param"), "p=2");
    StorePayModel* model = StorePayModel::GetInstance();
    ASSERT_EQ(model->getTokenId().size(), 32u);
    EXPECT_EQ(model->getUrlParams(), "token_id=" + model->getTokenId());
    auto orders = host->named("sendBuyOrder");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].args[0], model->getUrlParams());

    // A refused order keeps the token and still answers the host with "-1".
    const std::string token = model->getTokenId();
    local->server().injectFault({korvath::server::Fault::StatusZero, "Tencent", "createOrder"});
    HostEntry::requestSendOrder("other", "q");
    LocalServer::settle();
    EXPECT_EQ(model->getTokenId(), token);
    orders = host->named("sendBuyOrder");
    // The host's calls were not cleared, so the refused order adds a second entry and its answer
    // stands at index 1.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].args[0], "-1");
    EXPECT_EQ(boxes(), std::vector<std::string>{"ok"});

    // An empty token with real parameters is kept as it is.
    model->receiveOrderToken("", "a=b");
    EXPECT_EQ(model->getTokenId(), "");
    EXPECT_EQ(model->getUrlParams(), "a=b");
}

TEST_F(NetFixture, TheTopUpCheckTakesTheGoldOnlyWithTheServersProof) {
    // The order has to be created first: its token is what the top-up check below is made for.
    HostEntry::requestSendOrder("open", "p");
    LocalServer::settle();
    StorePayModel::GetInstance()->requestPayAddGold(60);
    LocalServer::settle();
    EXPECT_EQ(profile->getGold(), 160u);
    EXPECT_EQ(serverGold(), 160u);
    // The same order once more is refused; a spoiled proof changes nothing.
    StorePayModel::GetInstance()->requestPayAddGold(60);
    LocalServer::settle();
    EXPECT_EQ(serverGold(), 160u);
    // Hands the model a reply directly, with a total of 999. Without a matching proof the total
    // must not reach the profile, which stays at 160.
    StorePayModel::GetInstance()->receivePayAddSold("999", std::string(32, '0'), int(LocalServer::kStartTime));
    EXPECT_EQ(profile->getGold(), 160u);
}

// The accepted flag tells whether a command is well formed, not whether it did anything:
// `unknown=5` is accepted and grants nothing. Every refused text must leave all four counts alone
// and post no notice. In `receivePrizeOfSign=1000=2=3` the parts are silver, boxes and crates in
// that order. With the third part missing, not even the silver is granted, so the parts are
// checked before the first is paid. `addGold==7` still grants 7, so an empty part between
// separators is skipped. The largest amount taken is 1000000.
TEST_F(NetFixture, WebPageCommandsGrantOnlyWellFormedAmounts) {
    struct Case {
        const char* text;
        bool accepted;
        unsigned silver, gold;
        int boxes, crates;
        std::vector<std::string> posts;
    } cases[] = {
        {"addSilver=500", true, 500, 100, 0, 0, {"spendSilver"}},
        {"receivePrizeOfSign=1000=2=3", true, 1000, 100, 2, 3, {"spendSilver"}},
        {"addGold==7", true, 0, 107, 0, 0, {"ServerResGoldUse"}},
        {"addSupplyForEndless=4", true, 0, 100, 4, 0, {}},
        {"addSupplyForLevelRush=5", true, 0, 100, 0, 5, {}},
        {"backShowStore", true, 0, 100, 0, 0, {"REMOVE_WEB_VIEW", "delayShowStore"}},
        {"removewebview", true, 0, 100, 0, 0, {"REMOVE_WEB_VIEW"}},
        {"pageLoaded", true, 0, 100, 0, 0, {}},
        {"share", true, 0, 100, 0, 0, {}},
        {"unknown=5", true, 0, 100, 0, 0, {}},
        {"addGold=-5", false, 0, 100, 0, 0, {}},
        {"addGold", false, 0, 100, 0, 0, {}},
        {"addGold=5x", false, 0, 100, 0, 0, {}},
        {"addGold=1000001", false, 0, 100, 0, 0, {}},
        {"addSilver=99999999999", false, 0, 100, 0, 0, {}},
        {"receivePrizeOfSign=1000=2", false, 0, 100, 0, 0, {}},
    };
    // The number at the end is just 1, well within the range, so it is the length of the text that
    // gets it refused.
    std::string longText = "addGold=" + std::string(92, '0') + "1";  // 101 bytes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        profile->SetSilver(0);
        profile->SetGold(100);
        // Silver and gold are set anew for each case, while boxes and crates pile up over the
        // loop. Those two are therefore compared as differences.
        const int boxesBefore = profile->GetSupplyNum_Endless();
        const int cratesBefore = profile->getSupplyCrate();
        // Empties the list of notices, so that the check below sees only those of this command.
        posted();
        EXPECT_EQ(HostEntry::receivePageParam(c.text), c.accepted);
        EXPECT_EQ(profile->getSilver(), c.silver);
        EXPECT_EQ(profile->getGold(), c.gold);
        EXPECT_EQ(profile->GetSupplyNum_Endless() - boxesBefore, c.boxes);
        EXPECT_EQ(profile->getSupplyCrate() - cratesBefore, c.crates);
        EXPECT_EQ(posted(), c.posts);
    }
    EXPECT_FALSE(HostEntry::receivePageParam(longText));
    // A granted amount is saved.
    HostEntry::receivePageParam("addSilver=250");
    // A second profile object has to read the amount from the saved store, since it shares no
    // fields with the one that was granted it. Silver was 0 after the last case, so 250 is this
    // grant alone.
    ConfigData reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.getSilver(), 250u);
}

TEST_F(NetFixture, WebPageGrantsStopAtTheTopOfTheirRange) {
    // A player near the top of every count (some 2100 grants of a million): the next grants
    // keep each count at INT32_MAX instead of passing it.
    profile->SetSilver(INT32_MAX - 5);
    profile->SetGold(INT32_MAX - 5);
    profile->setSupplyCrate(INT32_MAX - 5);
    // This call adds to the count instead of setting it, so the boxes already held are taken off
    // first. With 3 boxes it adds INT32_MAX - 8 and ends at INT32_MAX - 5, like the other counts.
    profile->AddSupplyNum_EndLess(INT32_MAX - 5 - profile->GetSupplyNum_Endless());
    // The first round goes over the top from five below it, the second starts exactly at the top.
    // A plain 32-bit signed addition would overflow in both.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(HostEntry::receivePageParam("receivePrizeOfSign=1000000=1000000=1000000"));
        ASSERT_TRUE(HostEntry::receivePageParam("addSupplyForLevelRush=1000000"));
        ASSERT_TRUE(HostEntry::receivePageParam("addSupplyForEndless=1000000"));
        ASSERT_TRUE(HostEntry::receivePageParam("addGold=1000000"));
    }
    EXPECT_EQ(profile->getSilver(), static_cast<unsigned>(INT32_MAX));
    EXPECT_EQ(profile->getGold(), static_cast<unsigned>(INT32_MAX));
    EXPECT_EQ(profile->GetSupplyNum_Endless(), INT32_MAX);
    EXPECT_EQ(profile->getSupplyCrate(), INT32_MAX);
    // The limit must not block a decrease: one box less than the top has to be reachable again.
    profile->AddSupplyNum_EndLess(-1);  // a box used
    EXPECT_EQ(profile->GetSupplyNum_Endless(), INT32_MAX - 1);
}

TEST_F(NetFixture, TheLogoVideoHandsOverTheDeviceIdWithoutLoggingIt) {
    // The capture has to exist before the id is handed over, or a line logged during that call
    // would be missed.
    testsupport::LogCapture log;
    const std::string id = "0123456789abcdef0123456789abcdef01234567";
    HostEntry::logoVideoComplete(id);
    EXPECT_STREQ(DeviceInfoDelegate::GetMacAddress(), id.c_str());
    EXPECT_EQ(posted(), std::vector<std::string>{"onCartoonComplete"});
    EXPECT_EQ(log.count(id), 0);
}

TEST_F(NetFixture, ActivityCallsNeedTheActivityAndTheirMethod) {
    testsupport::LogCapture log;
    EXPECT_TRUE(Platform::displayWebView(1, 2, 3, 4, true));
    EXPECT_EQ(host->named("displayWebView").at(0).args, (std::vector<std::string>{"1", "2", "3", "4", "1"}));
    // Drops the complete host of the fixture before the bare one takes its place. The next call
    // then finds no activity and must return false and log it once.
    host.reset();
    testsupport::HostCalls bare(false);
    EXPECT_FALSE(Platform::sendBuyOrder("x"));
    EXPECT_EQ(log.count("jni:Korvath java类不存在"), 1);
    // With the registry empty no method can be found at all. The calls have to return with a
    // failure or a log line instead of reaching for a missing method.
    engine::jni::clearRegistry();
    EXPECT_FALSE(Platform::updateURL("u", "jni:updateURL 函数不存在1"));
    Platform::playVideo();
    EXPECT_EQ(log.count("Failed to find method id of playVideo"), 1);
}

TEST_F(NetFixture, TheWebViewHandsTheHostItsParametersFrameAndPage) {
    engine::RefPtr<WebView_Android> view(WebView_Android::create());
    // The frame is cut to whole numbers and not rounded: 10.9 becomes 10 and 300.7 becomes 300.
    // The order of the three host calls matters too: the parameters go first, then the view is
    // shown, then the page is loaded.
    view->showWebView("http://page", 10.9f, 20.2f, 300.7f, 200.0f, true, "a=1");
    std::vector<std::string> order;
    for (const auto& call : host->calls()) order.push_back(call.name + " " + [&] {
        std::string args;
        for (const auto& arg : call.args) args += (args.empty() ? "" : ",") + arg;
        return args;
    }());
    EXPECT_EQ(order, (std::vector<std::string>{"cacheUrlParams a=1", "displayWebView 10,20,300,200,1",
                                                "updateURL http://page"}));
    // A host without the page methods: each step that is missing is logged and ends the show.
    testsupport::LogCapture log;
    host.reset();
    // Stands in for the activity object. Its content is never read here; it only gives the bridge
    // something that is not null.
    auto activity = std::make_shared<int>(0);
    engine::jni::registerStaticMethod("com/qltgames/korvath/Korvath", "getJavaActivity", "()Ljava/lang/Object;",
                                      [activity](const engine::jni::Object&, std::span<const engine::jni::Value>) {
                                          return engine::jni::Value{engine::jni::Object(activity)};
                                      });
    int cached = 0;
    // Of the three steps of a show, only this first one is registered. The show therefore caches
    // its parameters once and stops at the missing displayWebView.
    engine::jni::registerMethod("com/qltgames/korvath/Korvath", "cacheUrlParams", "(Ljava/lang/String;)V",
                                [&cached](const engine::jni::Object&, std::span<const engine::jni::Value>) {
                                    ++cached;
                                    return engine::jni::Value{};
                                });
    view->showWebView("http://page", 0, 0, 1, 1, false, "b");
    view->updateURL("http://other");
    EXPECT_EQ(cached, 1);
    EXPECT_EQ(log.count("jni:displayWebView 函数不存在"), 1);
    // The two endings tell the callers apart. The show stopped before its own page step, so the
    // line ending in 2 is absent, while the direct updateURL call logs the one ending in 1.
    EXPECT_EQ(log.count("jni:updateURL 函数不存在2"), 0);
    EXPECT_EQ(log.count("jni:updateURL 函数不存在1"), 1);
    // The registered method refers to the local `cached`, so it has to be gone before this test
    // returns.
    engine::jni::clearRegistry();
}

// Nothing is delivered between the two calls, so both orders wait for a time reply at once. Each
// has to keep its own texts: with one shared slot the second order would overwrite the first.
TEST_F(NetFixture, TwoOrdersBeforeTheTimeAreEachSentAndEachReachTheHost) {
    HostEntry::requestSendOrder("first", "1");
    HostEntry::requestSendOrder("second", "2");
    LocalServer::settle();
    EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "Base/getTimeStamp", "Tencent/createOrder",
                                                     "Tencent/createOrder"}));
    const auto requests = local->server().requests();
    // The two time requests come first, so the orders stand at index 2 and 3, in the order in
    // which they were asked for.
    EXPECT_EQ(requests[2].form.at("openid"), "first");
    EXPECT_EQ(requests[3].form.at("openid"), "second");
    EXPECT_EQ(host->named("sendBuyOrder").size(), 2u);
}

TEST_F(NetFixture, AnOrderThatGetsNoAnswerTellsTheHost) {
    // The fault hits the time request, so the order itself is never sent. The host must still hear
    // "-1", as it does for an order the server refuses.
    local->server().injectFault({korvath::server::Fault::Http500, "Base", "getTimeStamp"});
    HostEntry::requestSendOrder("open", "p");
    LocalServer::settle();
    const auto orders = host->named("sendBuyOrder");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].args[0], "-1");
    EXPECT_EQ(boxes(), std::vector<std::string>{MsgReqRes::kNoResponse});
}

TEST_F(NetFixture, ShareCallsPrepareTheDialogAndPassItsText) {
    std::vector<int> prepared;
    int shown = 0;
    ShareDialogHooks& dialog = Platform::ShareDialog();
    // The share dialog installs its hooks once per process: they go back as they were.
    const ShareDialogHooks installed = dialog;
    // These hooks refer to locals of this test. They are put back before the checks at the end, so
    // that no later call can reach locals that are gone.
    dialog.initDialog = [&](int kind) { prepared.push_back(kind); };
    dialog.text = [] { return std::string("分享文字"); };
    dialog.showDialog = [&] { ++shown; };
    Platform::Sina_weiboInstance();
    Platform::Tcent_weiboInstance();
    Platform::WeiXin_Instance();
    Platform::Sina_weiboSend("3");
    Platform::TC_weiboSend("5");
    Platform::SinaGuanZhu();
    Platform::showCloseDialog();
    HostEntry::SendSinaWeiboDialog();
    // With no hooks set, the same host call must do nothing: `shown` stays at 1 from the call
    // before.
    dialog = ShareDialogHooks{};
    HostEntry::SendSinaWeiboDialog();
    dialog = installed;
    // Only the two weibo instances prepare a dialog, as kinds 1 and 2. The WeiXin call reaches the
    // host without one.
    EXPECT_EQ(prepared, (std::vector<int>{1, 2}));
    EXPECT_EQ(shown, 1);
    std::vector<std::string> calls;
    for (const auto& call : host->calls()) {
        // The class path is part of each line because one of the sends goes to a different Java
        // class than the rest.
        std::string line = call.classPath + "." + call.name;
        for (const auto& arg : call.args) line += " " + arg;
        calls.push_back(line);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"com/qltgames/korvath/Korvath.sina_weibo", "com/qltgames/korvath/Korvath.tc_weibo",
                                                "com/qltgames/korvath/Korvath.ReqWeiXin",
                                                "com/qltgames/korvath/Korvath.SendWeiboApi_Sina 分享文字 3",
                                                "com/weibo/sdk/android/WeiboDialog.SendWeiboApi_TC 分享文字 5",
                                                "com/qltgames/korvath/Korvath.SendGuanZhu",
                                                "com/qltgames/korvath/Korvath.showCloseDialog"}));
}

TEST_F(NetFixture, AShareCompletionAsksForAShareTime) {
    std::vector<int> times;
    const nettest::ScopedHook kept(MsgReqRes::GetInstance()->Hooks().shareWeiBoTime,
                                   [&](int time) { times.push_back(time); });
    HostEntry::SinaWeiBoShareComplete();
    // Delivers the first reply before the second completion is reported, so each of them runs
    // through its whole exchange alone.
    LocalServer::settle();
    HostEntry::TCWeiBoShareComplete();
    LocalServer::settle();
    EXPECT_EQ(times.size(), 2u);
}
