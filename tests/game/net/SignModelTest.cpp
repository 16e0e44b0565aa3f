// The sign-in model against the local game server: the server date in local time, the make-up
// and the prize claim with their profile effects, whether or not the sign-in screen is open.
#include "net/SignModel.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "game/net/LocalServer.h"
#include "support/HeadlessApp.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <algorithm>

namespace {

// 2026-01-10 04:00 UTC, noon of the 10th in the players' zone.
constexpr int kTenth = 1768017600;

// A sign-in screen that records what the model asked of it.
class ScreenProbe : public engine::Ref, public SignModelView {
public:
    // The model's reference goes through engine::Ref, so the probe has to be a ref-counted object
    // made the engine's way and not a plain local.
    static ScreenProbe* create() { return engine::createAutoreleased<ScreenProbe>(); }
    bool init() { return true; }
    void updatePrizeViews(engine::Array* prizes) override {
        calls.push_back("updatePrizeViews");
        lastPrizes = prizes;
    }
    void updateCalendar() override { calls.push_back("updateCalendar"); }
    void addContinueDay() override { calls.push_back("addContinueDay"); }
    // The sign is joined to the call's name, so a claim of 3 days is logged as "changeToReceived
    // 3" and one string comparison covers both the call and its argument.
    void changeToReceived(PrizeItemVO* prize) override { calls.push_back("changeToReceived " + std::to_string(prize->sign)); }
    YearMonth shownMonth() const override { return shown; }

    // Calls are kept in the order they came, which lets a test compare a whole redraw sequence at
    // once.
    std::vector<std::string> calls;
    // Held by a counted reference, so a test can still read the list after the reply handler that
    // built it has returned.
    engine::RefPtr<engine::Array> lastPrizes;
    // The model takes the month of a claim from here. January 2026 matches kTenth, so a test that
    // needs another month has to set it before the claim.
    YearMonth shown{2026, 1};
};

engine::Array* days(std::initializer_list<int> values) {
    engine::Array* list = engine::Array::create();
    for (int day : values) list->add(engine::Integer::create(day));
    return list;
}

// A null list gives an empty vector, as the model's day lists are null until something sets them.
std::vector<int> dayValues(const engine::Array* list) {
    std::vector<int> values;
    for (std::size_t i = 0; list && i < list->count(); ++i) values.push_back(list->atAs<engine::Integer>(i)->getValue());
    return values;
}

class SignModelTest : public ::testing::Test {
protected:
    // SignModel, ConfigData, the message boxes and the notification trace are shared by all tests
    // in the process, so whatever a test reads is put into a known state here first.
    void SetUp() override {
        app.director().runWithScene(engine::Scene::create());
        app.step();
        profile = ConfigData::GetInstance();
        profile->InitConfig();
        uid = local.addPlayer("signer", 0);
        local.setNow(kTenth);
        model = SignModel::GetInstance();
        model->setNowTime(kTenth);
        // Null stands for a list that is not loaded yet. The model outlives the test, so without
        // these two lines the days of an earlier test would still answer as signed or patched.
        model->setPatchedDays(nullptr);
        model->setSignedDays(nullptr);
        screen = ScreenProbe::create();
        // One probe fills both roles: the counted object whose lifetime the model watches, and the
        // interface it calls.
        model->setView(screen.get(), screen.get());
        KRMessageBox::clearShown();
        engine::NotificationCenter::getInstance().setTrace(true);
        // Cleared last, so that notifications posted during the setup do not enter the counts of
        // posts().
        engine::NotificationCenter::getInstance().clearTrace();
    }
    // Settling comes first: a reply still on its way would otherwise land in the shared model
    // after the cleanup and leave a box or a notification behind for the next test.
    void TearDown() override {
        nettest::LocalServer::settle();
        engine::NotificationCenter::getInstance().setTrace(false);
        KRMessageBox::clearShown();
    }
    // The server's sign-in record of the player for "YYYY-MM".
    Json::Value serverMonth(const std::string& month) { return local.player(uid)["signs"][month]; }
    // Replaces the month's whole record, so earlier make-ups and claims of that month are dropped.
    // The lists are created as explicit arrays, which keeps an empty one a JSON [] and not null.
    void signOnServer(const std::string& month, std::initializer_list<int> signedDays) {
        local.server().editState([&](korvath::server::ServerState& state) {
            Json::Value& record = (*state.player(uid))["signs"][month];
            record["signed"] = Json::Value(Json::arrayValue);
            record["patched"] = Json::Value(Json::arrayValue);
            record["received"] = Json::Value(Json::arrayValue);
            for (int day : signedDays) record["signed"].append(day);
        });
    }
    // Searches from the newest request back, so a repeated action yields its latest form. An
    // action that was not sent gives a default-made record.
    korvath::server::RequestRecord lastRequest(const std::string& action) {
        const auto requests = local.server().requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->action == action) return *it;
        return {};
    }
    // Counts since the clearTrace() in SetUp, not since the last call, so a test with several
    // claims sees their sum.
    int posts(const std::string& name) {
        const auto& trace = engine::NotificationCenter::getInstance().trace();
        return static_cast<int>(std::count(trace.begin(), trace.end(), name));
    }

    // Members are destroyed from the bottom up: the probe's handle goes first, then the server,
    // and the app last, so the engine is still there while the others go.
    testsupport::HeadlessApp app;
    nettest::LocalServer local;
    ConfigData* profile = nullptr;
    uint32_t uid = 0;
    SignModel* model = nullptr;
    engine::RefPtr<ScreenProbe> screen;
};

}  // namespace

// Two cases sit on either side of local midnight: 15:59:59 UTC is 23:59:59 on 31 January in UTC+8,
// and 16:30 UTC is 00:30 on 1 February. A date taken in UTC would give 31 January for both.
TEST_F(SignModelTest, ServerTimeBecomesTheLocalDate) {
    struct Case {
        int time;
        int year, month, day;
    };
    const Case cases[] = {
        {kTenth, 2026, 1, 10},
        {1769875199, 2026, 1, 31},  // 2026-01-31 15:59:59 UTC
        {1769877000, 2026, 2, 1},   // 16:30 UTC is already February in UTC+8
        {1372989600, 2013, 7, 5},  // 2013-07-05 02:00 UTC
    };
    for (const Case& c : cases) {
        model->setNowTime(c.time);
        EXPECT_EQ(model->m_iNowTime, c.time);
        EXPECT_EQ((std::array{model->m_iNowYear, model->m_iNowMonth, model->m_iNowDay}),
                  (std::array{c.year, c.month, c.day}))
            << c.time;
    }
}

// The two lists must stay apart: day 4 is made up but not signed, and day 1 is signed but not made
// up, so each query is also tried with a day of the other list.
TEST_F(SignModelTest, DayListsAnswerMembership) {
    EXPECT_FALSE(model->checkSignDay(1)) << "a list not loaded holds no day";
    EXPECT_FALSE(model->checkPatchSignDay(1));
    model->setSignedDays(days({1, 2, 9}));
    model->setPatchedDays(days({4}));
    for (int day : {1, 2, 9}) EXPECT_TRUE(model->checkSignDay(day)) << day;
    for (int day : {3, 4, 31}) EXPECT_FALSE(model->checkSignDay(day)) << day;
    EXPECT_TRUE(model->checkPatchSignDay(4));
    EXPECT_FALSE(model->checkPatchSignDay(1));
}

TEST_F(SignModelTest, MakeUpChargesRecordsTheRequestedDayAndRedraws) {
    profile->SetSilver(5000);
    // Day 2 is known to the model but not to the server. The final {2, 5} therefore shows that the
    // reply handler appends the requested day and does not take over the server's list.
    model->setPatchedDays(days({2}));
    model->requestPatchSign(2026, 1, 5);
    // addContinueDay is the third and last call of the redraw, so once three calls are logged the
    // handler has done its view work.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return screen->calls.size() == 3; }));
    EXPECT_EQ(lastRequest("patch").form.at("date"), "2026-01-05");
    EXPECT_EQ(serverMonth("2026-01")["patched"][0].asInt(), 5);
    EXPECT_EQ(profile->getSilver(), 4000u);
    EXPECT_EQ(dayValues(model->getPatchedDays()), (std::vector<int>{2, 5}));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"updatePrizeViews", "updateCalendar", "addContinueDay"}));
    ASSERT_TRUE(screen->lastPrizes);
    EXPECT_EQ(screen->lastPrizes->count(), 5u);
    ASSERT_EQ(KRMessageBox::shown().size(), 1u);
    EXPECT_EQ(KRMessageBox::shown()[0].text, "补签成功");
    EXPECT_EQ(posts(GameConfig::SPEND_SILVER), 1);
    // A second ConfigData reads the stored profile afresh. Asking the shared one would show the
    // value in memory even if nothing had been written.
    ConfigData reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.getSilver(), 4000u) << "the charge is saved";
}

// Checks the text of the request alone; whether the server accepts these dates plays no part. The
// first case needs both zeros, the second none, the third just the month's.
TEST_F(SignModelTest, MakeUpSendsTheDateWithTwoDigitMonthAndDay) {
    struct Case {
        int year, month, day;
        const char* date;
    };
    for (const Case& c : {Case{2013, 7, 5, "2013-07-05"}, Case{2026, 12, 31, "2026-12-31"}, Case{2026, 1, 10, "2026-01-10"}}) {
        model->requestPatchSign(c.year, c.month, c.day);
        // Each request must have arrived before the next is made, as lastRequest() returns the
        // newest one.
        nettest::LocalServer::settle();
        EXPECT_EQ(lastRequest("patch").form.at("date"), c.date);
    }
}

// Silver is unsigned. 1200 less 900 leaves 300, and a plain subtraction of the 1000 charge would
// wrap to 4294966596; the handler has to stop at 0.
TEST_F(SignModelTest, MakeUpNeverWrapsSilverSpentMeanwhile) {
    profile->SetSilver(1200);
    model->requestPatchSign(2026, 1, 3);
    profile->AddCoin(-900, "");  // spent while the request was on its way
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return model->checkPatchSignDay(3); }));
    EXPECT_EQ(profile->getSilver(), 0u);
}

TEST_F(SignModelTest, RepliesAfterTheScreenClosedStillReachTheProfile) {
    profile->SetSilver(3000);
    const int crates = profile->getSupplyCrate(), boxes = profile->GetSupplyNum_Endless();
    // A claim for 3 days needs enough signed days on the server, or it would be refused and the
    // grant never come.
    signOnServer("2026-01", {1, 2, 3, 4});
    engine::RefPtr<PrizeItemVO> prize = PrizeItemVO::create();
    prize->sign = 3;
    // Both requests go out while the screen still exists: the claim reads its month from the
    // calendar and sends nothing without one.
    model->requestGetPrize(prize.get());
    model->requestPatchSign(2026, 1, 6);
    screen.reset();  // the player closes the screen
    app.step();
    nettest::LocalServer::settle();
    // 3000 to start with, 5000 from the three-day row and 1000 off for the make-up: 7000,
    // whichever reply arrives first.
    EXPECT_EQ(profile->getSilver(), 3000u + 5000u - 1000u);
    EXPECT_EQ(profile->getSupplyCrate(), crates + 5);
    EXPECT_EQ(profile->GetSupplyNum_Endless(), boxes + 5);
    EXPECT_EQ(prize->status, 1);
    EXPECT_TRUE(model->checkPatchSignDay(6));
    // The model does not keep the screen alive, and it reports null once the screen is gone. Reply
    // handlers must therefore check the view before using it, and do the profile work regardless.
    EXPECT_EQ(model->getView(), nullptr);
}

TEST_F(SignModelTest, ClaimGrantsFromTheTableByDays) {
    struct Case {
        int days, silver, crates;
    };
    // Seven signed days cover the largest row, so one server record serves all five claims.
    signOnServer("2026-01", {1, 2, 3, 4, 5, 6, 7});
    // These are running totals, since the profile is not reset between claims. Silver goes 1000,
    // 4000, 9000, 19000, 39000, and crates and boxes grow by 1, 4, 9, 19, 39.
    int silver = 0;
    int crates = profile->getSupplyCrate(), boxes = profile->GetSupplyNum_Endless();
    profile->SetSilver(0);
    for (const Case& c : {Case{1, 1000, 1}, Case{2, 3000, 3}, Case{3, 5000, 5}, Case{5, 10000, 10}, Case{7, 20000, 20}}) {
        engine::RefPtr<PrizeItemVO> prize = PrizeItemVO::create();
        prize->sign = c.days;
        prize->amount = 1;  // the server's amount plays no part
        KRMessageBox::clearShown();
        screen->calls.clear();
        model->requestGetPrize(prize.get());
        // Status 1 is set by the model's handler, so waiting on it also waits for the grant.
        ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return prize->status == 1; })) << c.days;
        silver += c.silver;
        crates += c.crates;
        boxes += c.crates;
        EXPECT_EQ(profile->getSilver(), static_cast<uint32_t>(silver)) << c.days;
        EXPECT_EQ(profile->getSupplyCrate(), crates) << c.days;
        EXPECT_EQ(profile->GetSupplyNum_Endless(), boxes) << c.days;
        // Unlike a make-up, a claim redraws one tile and leaves the calendar alone.
        EXPECT_EQ(screen->calls, std::vector<std::string>{"changeToReceived " + std::to_string(c.days)});
        ASSERT_EQ(KRMessageBox::shown().size(), 1u);
        EXPECT_EQ(KRMessageBox::shown()[0].text, "领取成功");
        EXPECT_EQ(lastRequest("receive").form.at("day"), std::to_string(c.days));
        EXPECT_EQ(lastRequest("receive").form.at("month"), "2026-01");
    }
    EXPECT_EQ(serverMonth("2026-01")["received"].size(), 5u);
    // The notification goes out with gains as well as charges: once per claim here, although
    // silver rises each time.
    EXPECT_EQ(posts(GameConfig::SPEND_SILVER), 5);
}

// The table is matched exactly: 4 and 6 lie between rows and must not fall back to the row for 3
// or 5.
TEST_F(SignModelTest, ClaimOfADayCountOutsideTheTableGrantsNothingButSaves) {
    for (int days : {4, 6, 0, 30}) {
        EXPECT_EQ(SignModel::grantForDays(days).silver, 0) << days;
        EXPECT_EQ(SignModel::grantForDays(days).endless, 0) << days;
        EXPECT_EQ(SignModel::grantForDays(days).levelRush, 0) << days;
    }
    // The server refuses such a claim; a reply that reached the model anyway would stamp and save.
    profile->SetSilver(10);
    engine::RefPtr<PrizeItemVO> prize = PrizeItemVO::create();
    prize->sign = 4;
    model->requestGetPrize(prize.get());
    nettest::LocalServer::settle();
    EXPECT_EQ(prize->status, 0) << "the server's refusal never reaches the model";
    // Called by hand, as no accepted reply can lead here. The handler stamps the prize and posts
    // its notification even though the grant is zero, so the silver stays at 10.
    model->onRequestGetPrize(prize.get());
    EXPECT_EQ(prize->status, 1);
    EXPECT_EQ(profile->getSilver(), 10u);
    // The refusal had the screen fetch the month's record again.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"addContinueDay", "changeToReceived 4"}));
    EXPECT_EQ(posts(GameConfig::SPEND_SILVER), 1);
}

TEST_F(SignModelTest, ClaimSendsTheShownMonthAndNeedsTheScreen) {
    // Far from the server's date of January 2026, so a month taken from the clock would show up in
    // the request.
    screen->shown = {2013, 12};
    engine::RefPtr<PrizeItemVO> prize = PrizeItemVO::create();
    prize->sign = 1;
    model->requestGetPrize(prize.get());
    nettest::LocalServer::settle();
    EXPECT_EQ(lastRequest("receive").form.at("month"), "2013-12");
    // The first claim is in this count already; the second must leave it unchanged.
    const std::size_t sent = local.server().requests().size();
    model->setView(nullptr, nullptr);
    model->requestGetPrize(prize.get());
    nettest::LocalServer::settle();
    EXPECT_EQ(local.server().requests().size(), sent) << "without the calendar nothing is sent";
}

TEST_F(SignModelTest, PrizeRecordsFromAReply) {
    Json::Value reply;
    Json::Reader().parse(R"({"prize":[
        {"no":1,"name":"1000银元","amount":1000,"sign":1,"status":1},
        {"no":2,"name":"x","amount":3000,"sign":2,"status":"1"},
        {"no":3,"name":"y","amount":5000,"sign":3,"status":"0"},
        {"no":4,"name":"z","amount":10000,"sign":5,"status":-1},
        {"no":5,"name":"w","amount":20000,"sign":7},
        "not a prize"]})",
                         reply);
    engine::RefPtr<engine::Array> prizes = SignModel::readPrizeList(reply["prize"]);
    ASSERT_EQ(prizes->count(), 5u);
    // Status may come as a number or as text: 1 and "1" both read as 1, and "0" as 0. A missing
    // status reads as -1, and the sixth entry, which is no object, is skipped.
    const int statuses[] = {1, 1, 0, -1, -1};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto* prize = prizes->atAs<PrizeItemVO>(i);
        EXPECT_EQ(prize->no, static_cast<int>(i) + 1);
        EXPECT_EQ(prize->status, statuses[i]) << i;
    }
    EXPECT_EQ(prizes->atAs<PrizeItemVO>(0)->name, "1000银元");
    EXPECT_EQ(prizes->atAs<PrizeItemVO>(3)->sign, 5);
    EXPECT_EQ(SignModel::readPrizeList(Json::Value(Json::arrayValue))->count(), 0u);
    // Input that is no array still gives an empty list and not null, so callers can use count()
    // without a check.
    EXPECT_EQ(SignModel::readPrizeList(Json::Value("text"))->count(), 0u);
}

TEST_F(SignModelTest, MakeUpWithAnEmptyPrizeListLeavesTheTilesButStillCharges) {
    // Exactly one charge, so the balance must end at 0.
    profile->SetSilver(1000);
    Json::Value reply(Json::objectValue);
    reply["prize"] = Json::Value(Json::arrayValue);
    // The handler is called directly with a made-up reply; the day is passed beside it because the
    // reply does not carry it.
    model->onRequestPatchSignCallback(reply, 8);
    EXPECT_EQ(profile->getSilver(), 0u);
    // The view is handed an empty list, not null, and has to cope with it.
    ASSERT_TRUE(screen->lastPrizes);
    EXPECT_EQ(screen->lastPrizes->count(), 0u);
    ASSERT_FALSE(screen->calls.empty());
    EXPECT_EQ(screen->calls.front(), "updatePrizeViews");
}

TEST_F(SignModelTest, BackAndStoreNotifications) {
    model->backToTownScene();
    model->backAndShowStore();
    // The first entry comes from backToTownScene(), the other two from backAndShowStore(), which
    // removes the web view before it announces the store. The whole trace is compared, so an extra
    // post would fail too.
    EXPECT_EQ(engine::NotificationCenter::getInstance().trace(),
              (std::vector<std::string>{"REMOVE_WEB_VIEW", "REMOVE_WEB_VIEW", GameConfig::BUY_SLIVER_OK}));
}

TEST_F(SignModelTest, DirectGrants) {
    profile->SetSilver(100);
    const int boxes = profile->GetSupplyNum_Endless(), crates = profile->getSupplyCrate();
    // The arguments are silver, endless boxes and level-rush crates. The counts 2 and 3 differ so
    // that a swap of the two supplies would be noticed.
    model->receivePrizeOfSign(1000, 2, 3);
    EXPECT_EQ(profile->getSilver(), 1100u);
    EXPECT_EQ(profile->GetSupplyNum_Endless(), boxes + 2);
    EXPECT_EQ(profile->getSupplyCrate(), crates + 3);
    // A negative amount is a charge: 1100 less 50 gives 1050.
    model->addSilver(-50);
    EXPECT_EQ(profile->getSilver(), 1050u);
    model->addSupplyForEndless(4);
    model->addSupplyForLevelRush(5);
    EXPECT_EQ(profile->GetSupplyNum_Endless(), boxes + 6);
    EXPECT_EQ(profile->getSupplyCrate(), crates + 8);
    EXPECT_EQ(posts(GameConfig::SPEND_SILVER), 2);
    ConfigData reloaded;
    reloaded.InitConfig();
    // The reloaded total holds the 5 crates of the last call as well, 3 + 5 = 8, so the supply
    // grant saves without help from a silver change.
    EXPECT_EQ(reloaded.getSupplyCrate(), crates + 8);
}
