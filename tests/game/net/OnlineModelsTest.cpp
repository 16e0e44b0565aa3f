// Online time, the upload repeater, the pending reward, the list loader and the token strings.
#include "game/net/NetFixture.h"

#include "app/GameConfig.h"
#include "engine/Analytics.h"
#include "engine/AnalyticsRecorder.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "net/DeviceInfoDelegate.h"
#include "net/GameTimeModel.h"
#include "net/JLoader.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "net/TalkingDataModel.h"
#include "net/TimeLayer.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"
#include "view/ui/LoadingLayer.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using nettest::LocalServer;
using nettest::NetFixture;

namespace {
// Sets the virtual wall clock to hh:mm on 2026-01-`day` in the players' zone (UTC+8).
void setLocalDate(int day, int hour, int minute) {
    engine::Clock& clock = engine::Clock::getInstance();
    clock.setUtcOffsetMinutes(8 * 60);
    // 1767225600 is midnight UTC on 1 January 2026, and taking 8 from the hour turns local time
    // into UTC. Noon on day 2 becomes 04:00 UTC that day, while 00:00 on day 3 becomes 16:00 UTC
    // on day 2, the negative hours stepping back over midnight. The clock takes milliseconds,
    // hence the last factor.
    clock.useVirtualWallClock((1767225600LL + 86400LL * (day - 1) + (hour - 8) * 3600 + minute * 60) * 1000);
}
void setLocalTime(int hour, int minute) { setLocalDate(2, hour, minute); }
}  // namespace

TEST_F(NetFixture, OnlineTimeCountsEverySeventhTickAndAsksForOneDrawFromTwenty) {
    setLocalTime(12, 0);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    GameTimeModel* model = GameTimeModel::GetInstance();
    EXPECT_TRUE(store->getBoolForKey("isXmlFileExist"));
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store->getIntegerForKey("todayonlinetime", -1), 0);
    for (int i = 0; i < 6; ++i) model->onUpdate();
    EXPECT_EQ(store->getIntegerForKey("todayonlinetime"), 0);
    model->onUpdate();
    EXPECT_EQ(store->getIntegerForKey("todayonlinetime"), 1);

    int added = 0;
    const nettest::ScopedHook kept(MsgReqRes::GetInstance()->Hooks().dialChanceAdded, [&] { ++added; });
    // One below the threshold, so the next seven ticks raise the count to 20 and send the draw
    // request: a timestamp first, then Round/addRound.
    store->setIntegerForKey("todayonlinetime", 19);
    for (int i = 0; i < GameTimeModel::kTicksPerCount; ++i) model->onUpdate();
    LocalServer::settle();
    EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "Round/addRound"}));
    EXPECT_EQ(local->player(uid)["chances"].asInt(), 1);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(model->isCounting());
    // Twenty-one more ticks would be three more counts. The stored 20 and the empty request list
    // show that counting has stopped and no second draw is asked for.
    for (int i = 0; i < 3 * GameTimeModel::kTicksPerCount; ++i) model->onUpdate();
    LocalServer::settle();
    EXPECT_EQ(store->getIntegerForKey("todayonlinetime"), 20);
    EXPECT_TRUE(received().empty());
}

TEST_F(NetFixture, ACountedTickOnAnotherDayStartsTheCountAgain) {
    // Once the server has answered, the run's model never counts again (an earlier test saw to
    // that): this one counts with a model of its own, in a fresh process.
    const auto countOverDays = [] {
        GameTimeModel* model = GameTimeModel::GetInstance();
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("todayonlinetime", 15);  // kept by a version that stored no date
        struct Tick {
            int day, hour, minute;
        } ticks[] = {
            {2, 23, 59},  // a count without its date is today's
            {3, 0, 0},    // midnight
            {3, 0, 1},
            {5, 12, 0},   // days later, at noon
            {5, 12, 2},
        };
        std::string counts;
        // Seven ticks per row give one count each. 15 becomes 16 on day 2, midnight starts again
        // at 1, a minute later it is 2, and day 5 gives 1 and 2 once more. The count stays below
        // 20, so no draw request gets in the way.
        for (const Tick& t : ticks) {
            setLocalDate(t.day, t.hour, t.minute);
            for (int i = 0; i < GameTimeModel::kTicksPerCount; ++i) model->onUpdate();
            counts += " " + std::to_string(store->getIntegerForKey("todayonlinetime"));
        }
        // EXPECT_EXIT matches its pattern against the child's stderr, so the counts have to be
        // written there and not to stdout.
        std::fprintf(stderr, "counts%s\n", counts.c_str());
        std::exit(0);
    };
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // so the GameTimeModel singleton has not yet been stopped by another test and no server thread
    // is cut off halfway.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(countOverDays(), testing::ExitedWithCode(0), "counts 16 1 2 1 2\n");
}

TEST_F(NetFixture, ARefusedDrawRequestStillStopsTheCount) {
    // The draw request gets a failing reply. The model must stop counting all the same, or a
    // refused player would send the request again with later counts.
    local->server().injectFault({korvath::server::Fault::StatusZero, "Round", "addRound"});
    GameTimeModel* model = GameTimeModel::GetInstance();
    engine::UserDefault::getInstance()->setIntegerForKey("todayonlinetime", 25);
    for (int i = 0; i < GameTimeModel::kTicksPerCount; ++i) model->onUpdate();
    LocalServer::settle();
    EXPECT_FALSE(model->isCounting());
}

TEST_F(NetFixture, TheRepeaterUploadsThreeTimesThenRemovesItself) {
    testsupport::HeadlessApp app;
    app.director().runWithScene(engine::Scene::create());
    app.step();
    // The layer takes itself off the scene at the end of the test; this reference keeps it alive
    // so that its parent can still be read.
    engine::RefPtr<TimeLayer> layer(TimeLayer::create());
    app.director().getRunningScene()->addChild(layer.get());
    received();
    for (int upload = 1; upload <= 3; ++upload) {
        app.advance(0.3);
        // Each upload is finished before the clock moves on, which keeps the requests in strict
        // pairs of timestamp and upload.
        LocalServer::settle();
        EXPECT_EQ(layer->repeatsLeft(), 3 - upload);
    }
    EXPECT_EQ(received(), (std::vector<std::string>{"Base/getTimeStamp", "User/startGame", "Base/getTimeStamp",
                                                     "User/startGame", "Base/getTimeStamp", "User/startGame"}));
    EXPECT_NE(layer->getParent(), nullptr);
    // The third upload leaves the layer in place with no repeats left; it takes one more interval
    // for it to remove itself and post the closing notification.
    app.advance(0.3);
    EXPECT_EQ(layer->getParent(), nullptr);
    const auto names = app.notifications();
    EXPECT_NE(std::find(names.begin(), names.end(), "RepeatUpdateServerGoldOver"), names.end());
}

TEST(TalkingDataModel, ReportsOnePendingRewardOnce) {
    auto recorder = std::make_shared<engine::AnalyticsRecorder>();
    engine::Analytics::setInstance(recorder);
    TalkingDataModel* model = TalkingDataModel::GetInstance();
    model->onRewardGold();
    EXPECT_EQ(recorder->count("TDCCVirtualCurrency.onReward"), 0u);
    model->setCrtRewardGold(5, "first");
    // There is one pending slot, so this reward replaces the first. Reporting empties the slot,
    // which is why the second call below adds no event, and an amount of 0 is not reported at all.
    model->setCrtRewardGold(10, "转盘抽到金条");
    model->onRewardGold();
    model->onRewardGold();
    ASSERT_EQ(recorder->count("TDCCVirtualCurrency.onReward"), 1u);
    EXPECT_EQ(recorder->events().back().values,
              (std::vector<std::pair<std::string, std::string>>{{"amount", "10"}, {"reason", "转盘抽到金条"}}));
    model->setCrtRewardGold(0, "none");
    model->onRewardGold();
    EXPECT_EQ(recorder->count("TDCCVirtualCurrency.onReward"), 1u);
}

TEST_F(NetFixture, TheStoreListComesFromTheListServerThroughTheOverlay) {
    testsupport::HeadlessApp app;
    app.director().runWithScene(engine::Scene::create());
    app.step();
    GameModel::GetInstance()->setExchangeList(nullptr);
    LoadingLayer* overlay = LoadingLayer::create();
    app.director().getRunningScene()->addChild(overlay);
    overlay->startLoadFile(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL, GameConfig::EXCHANGE_XML_ON_LOAD);
    ASSERT_TRUE(LocalServer::pumpUntil([] { return GameModel::GetInstance()->GetExchangeList() != nullptr; }));
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    ASSERT_EQ(list->count(), 14u);
    const auto* first = dynamic_cast<ExchangeVO*>(list->at(0));
    EXPECT_EQ(first->getType(), EXCHANGE_GOLD_FOR_MONEY);
    EXPECT_STREQ(first->getProductID(), "gold60");
    // The second argument picks the pack by its amount: 12000 silver costs 20 gold, while an
    // amount that is not on sale gives -1.
    EXPECT_EQ(GameModel::GetInstance()->getExchangeNum(EXCHANGE_THIRD_SKILL_SLOT, 0), 100);
    EXPECT_EQ(GameModel::GetInstance()->getExchangeNum(EXCHANGE_SILVER_FOR_GOLD, 12000), 20);
    EXPECT_EQ(GameModel::GetInstance()->getExchangeNum(EXCHANGE_SILVER_FOR_GOLD, 1), -1);
    EXPECT_FALSE(JLoader::GetInstance()->isWorking()) << "the overlay closed on the done notification";

    // A 404 and a reply after the overlay closed leave the list as it is.
    JLoader::GetInstance()->setWorking(true);
    JLoader::GetInstance()->startLoad(GameConfig::URL_HEAD() + "missing.xml", GameConfig::EXCHANGE_XML_ON_LOAD);
    LocalServer::settle();
    // With the loader no longer working, even a complete and valid list is dropped when it
    // arrives, as happens after the overlay has closed.
    JLoader::GetInstance()->setWorking(false);
    JLoader::GetInstance()->startLoad(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL,
                                      GameConfig::EXCHANGE_XML_ON_LOAD);
    LocalServer::settle();
    // Compares addresses: a list that had been taken would be a new array, so the same pointer
    // shows that neither load replaced it.
    EXPECT_EQ(GameModel::GetInstance()->GetExchangeList(), list);

    // The activity list, whichever of its names the load carries.
    for (const char* name : {GameConfig::ACTIVITY_CACHE, GameConfig::CACHE_XML_ON_LOAD}) {
        SCOPED_TRACE(name);
        // Both values are reset in each pass; otherwise the second name could pass on what the
        // first one loaded.
        GameModel::GetInstance()->setActivityInfo("");
        GameModel::GetInstance()->setActivityIsOpen(false);
        JLoader::GetInstance()->setWorking(true);
        JLoader::GetInstance()->startLoad(GameConfig::URL_HEAD() + GameConfig::ACTIVITY_CACHE, name);
        LocalServer::settle();
        EXPECT_STREQ(GameModel::GetInstance()->getActivityInfo(), "幸运转盘开放中");
        EXPECT_TRUE(GameModel::GetInstance()->getActivityIsOpen()) << "the shipped list opens the lottery";
    }
    JLoader::GetInstance()->setWorking(false);
}

TEST(JLoader, ParsesTheListsByTheirNames) {
    struct Case {
        const char* name;
        const char* xml;
        bool posted;
    } cases[] = {
        {"foreign element first", R"(<root><note/><item type="3" left="1" right="20" discount="1"/><item type="3" left="2" right="30" discount="0"/></root>)", true},
        {"no items", "<root><note/></root>", false},
        {"empty root", "<root/>", false},
        {"malformed", "<root><item type=\"1\"", false},
        {"too deep", nullptr, false},
        {"cut UTF-8", "<root><item type=\"3\" left=\"1\" right=\"2\"/><\xE5", false},
    };
    std::string deep;
    // Runs one step past the limit, so the text opens kMaxNesting + 1 elements. The row with a
    // null xml uses it.
    for (int i = 0; i <= JLoader::kMaxNesting; ++i) deep += "<a>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JLoader::GetInstance()->parseXml(GameConfig::EXCHANGE_XML_ON_LOAD, c.xml ? c.xml : deep), c.posted);
    }
    // Just the first row was accepted, so its two items must still be here after five refused
    // texts: a refusal leaves the earlier list alone. The foreign note element in front of them is
    // skipped.
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    ASSERT_EQ(list->count(), 2u);
    EXPECT_TRUE(dynamic_cast<ExchangeVO*>(list->at(0))->isDisCount());
    EXPECT_FALSE(dynamic_cast<ExchangeVO*>(list->at(1))->isDisCount());
    EXPECT_EQ(dynamic_cast<ExchangeVO*>(list->at(1))->getNumLeft(), 2);

    // With several open elements the last one wins, both for the text and for the state: "b" with
    // 0 leaves the activity closed.
    EXPECT_TRUE(JLoader::GetInstance()->parseXml(GameConfig::ACTIVITY_CACHE,
                                                 R"(<root><open info="a">1</open><open info="b">0</open></root>)"));
    EXPECT_STREQ(GameModel::GetInstance()->getActivityInfo(), "b");
    EXPECT_FALSE(GameModel::GetInstance()->getActivityIsOpen());
    EXPECT_TRUE(JLoader::GetInstance()->parseXml(GameConfig::ACTIVITY_CACHE, R"(<root><open info="c">1</open></root>)"));
    EXPECT_TRUE(GameModel::GetInstance()->getActivityIsOpen());
    EXPECT_FALSE(JLoader::GetInstance()->parseXml("other", "<root/>"));
}

TEST(JLoader, TakesOnlyAListWhoseTransferCompleted) {
    testsupport::HeadlessApp app;
    testsupport::HeadlessServices services(app);
    const std::string list = R"(<root><item type="3" left="1" right="20" discount="1"/></root>)";
    struct Case {
        const char* name;
        bool transportOk;
        long code;
        bool taken;
    } cases[] = {
        {"whole", true, 200, true},
        {"cut off after its 200 status", false, 200, false},
        {"not found", true, 404, false},
    };
    // Counts transfers over the whole test, since the wait below asks for a running total and not
    // for one per row.
    std::size_t sent = 0;
    // The three replies carry the same valid list, so only the transport result and the status can
    // decide. A broken transfer is refused in spite of its 200, and a 404 in spite of its readable
    // body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameModel::GetInstance()->setExchangeList(nullptr);
        JLoader::GetInstance()->setWorking(true);
        JLoader::GetInstance()->startLoad("http://127.0.0.1:9/exchange_andriod.xml", GameConfig::EXCHANGE_XML_ON_LOAD);
        ASSERT_TRUE(services.http().waitForTransfers(++sent, std::chrono::seconds(5)));
        engine::HttpResult reply;
        reply.transportOk = c.transportOk;
        reply.code = c.code;
        reply.body.assign(list.begin(), list.end());
        if (!c.transportOk) reply.error = "connection closed before the end of the body";
        services.http().respond(std::move(reply));
        ASSERT_TRUE(engine::HttpClient::getInstance().waitForReplies(1, std::chrono::seconds(5)));
        // The reply waits in the client's queue until the application steps; without this step the
        // loader would not have seen it yet.
        app.step();
        EXPECT_EQ(GameModel::GetInstance()->GetExchangeList() != nullptr, c.taken);
    }
    JLoader::GetInstance()->setWorking(false);
}

TEST(StringTool, MakesTheDisplayAndTokenStrings) {
    // A zero is put in front of anything below 10, negative numbers included, so -1 becomes "0-1".
    // The returned string belongs to the caller, who releases it.
    for (auto [n, text] : std::initializer_list<std::pair<int, const char*>>{{5, "05"}, {10, "10"}, {-1, "0-1"}, {0, "00"}}) {
        engine::String* made = StringTool::MakeDoubleNumberStr(n);
        EXPECT_STREQ(made->getCString(), text);
        made->release();
    }
    // A typed backslash and n become a carriage return and a line feed, two characters for two, so
    // the length stays the same. A lone backslash at the end is kept, and of two backslashes
    // before an n only the second is used up. The caller frees the copy with delete[].
    for (auto [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"plain", "plain"}, {"a\\nb", "a\r\nb"}, {"end\\", "end\\"}, {"\\n\\n", "\r\n\r\n"}, {"\\\\n", "\\\r\n"}}) {
        char* copy = StringTool::lineFeed(in);
        EXPECT_STREQ(copy, out) << in;
        EXPECT_EQ(std::strlen(copy), std::strlen(in));
        delete[] copy;
    }
    // The token is the MD5 of the text followed by the client key. Despite its name, md5hashfile
    // hashes the string it is given, as the known digest of "abc" shows.
    EXPECT_EQ(StringTool::MakeMD5TokenStr("1001"), CMyUtils::md5hashfile("1001" + MsgReqRes::GetInstance()->GetKey()));
    EXPECT_EQ(CMyUtils::md5hashfile("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(StringTool::TokenEquals("ab", "ab"));
    EXPECT_FALSE(StringTool::TokenEquals("ab", "abc"));
    EXPECT_FALSE(StringTool::TokenEquals("ab", "ac"));
    EXPECT_EQ(std::strlen(DeviceInfoDelegate::GetMacAddress()), 40u);
    EXPECT_EQ(CMyUtils::Instance()->getFullPathFromWritablePathForGame("patch.info"),
              CMyUtils::Instance()->getWritablePathForGame() + "patch.info");
    EXPECT_FALSE(CMyUtils::Instance()->CreateFolder("/tmp/x"));
}

TEST(UrlEncode, KeepsUnreservedBytesAndEncodesTheRest) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Encoding works on UTF-8 bytes with uppercase hex, so one Chinese character of three bytes
    // becomes three groups. A space turns into %20 and not a plus sign, and a real plus sign into
    // %2B, so the two cannot be confused when the form is decoded.
    for (const Case& c : {Case{"tester", "tester"}, Case{"a&b=c", "a%26b%3Dc"}, Case{"A-Z_.~9", "A-Z_.~9"},
                          Case{"a b+", "a%20b%2B"}, Case{"战", "%E6%88%98"}, Case{"%", "%25"}, Case{"a&b=c 张~", "a%26b%3Dc%20%E5%BC%A0~"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringTool::UrlEncode(c.text), c.encoded);
    }
}
