// The sign-in screen against the local game server: the calendar's month layouts, today's
// sign-in, the make-up with and without the silver for it, and the prize tiles' claims.
#include "view/ui/sign/ViewContainer.h"

#include "app/GameConfig.h"
#include "engine/Scene.h"
#include "game/net/LocalServer.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"
#include "view/ui/sign/PrizeView.h"
#include "view/ui/sign/SuperCalendar.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// 2026-01-10 04:00 UTC, noon of the 10th in the players' zone.
constexpr int kTenth = 1768017600;

// The app, the server and the player are new for each test, but the model, the profile, the screen
// and the message boxes are reached through static accessors and outlive a test. SetUp and
// TearDown therefore put them back by hand, and a test that leaves other state behind must do the
// same.
class SignInScreenTest : public ::testing::Test {
protected:
    // The pictures are written before a screen can exist, because its scale and its touch areas
    // come from their sizes. The 660 by 400 of sign/upBg returns as plain numbers in the layout
    // test, so change both together.
    void SetUp() override {
        // The pictures whose sizes the layout and the hit tests use, as the pack draws them.
        for (const auto& [name, w, h] : {std::tuple{"sign/upBg", 660, 400}, {"sign/todayBg", 80, 40},
                                         {"sign/signBtn_up", 220, 120}, {"sign/signBtn_down", 220, 120},
                                         {"sign/backBtn_up", 220, 120}, {"sign/backBtn_down", 220, 120},
                                         {"sign/itemBottom", 130, 56}, {"sign/downBg", 700, 230}})
            app.resources().write(std::string(name) + ".png", testsupport::pngBytes(w, h));
        scene = engine::Scene::create();
        app.director().runWithScene(scene.get());
        app.step();
        profile = ConfigData::GetInstance();
        profile->InitConfig();
        uid = local.addPlayer("signer", 0);
        // Server and model get the same instant, here and in setNowTime below, so both take the
        // 10th of January 2026 for today.
        local.setNow(kTenth);
        // Whatever an earlier test signed or made up is wiped from the shared model. Without this,
        // a sign-in on the 10th in one test would leave the 10th already signed in the next.
        SignModel* model = SignModel::GetInstance();
        model->setPatchedDays(nullptr);
        model->setSignedDays(nullptr);
        model->forgetSignedDay();
        model->setNowTime(kTenth);
        KRMessageBox::clearShown();
    }
    // The order matters: the screen goes first, then settle lets requests still on their way
    // finish while the server member is alive, and only then are the boxes cleared, including any
    // those late answers raised.
    void TearDown() override {
        ViewContainer::DestroyInstance();
        nettest::LocalServer::settle();
        KRMessageBox::clearShown();
    }
    // Replaces the whole January 2026 record, so calling it with an empty list resets the month,
    // make-ups included. Call it before open(), which is when the screen fetches the record.
    void signOnServer(std::initializer_list<int> signedDays, std::initializer_list<int> received = {}) {
        local.server().editState([&](korvath::server::ServerState& state) {
            Json::Value& record = (*state.player(uid))["signs"]["2026-01"];
            record["signed"] = Json::Value(Json::arrayValue);
            record["patched"] = Json::Value(Json::arrayValue);
            record["received"] = Json::Value(Json::arrayValue);
            for (int day : signedDays) record["signed"].append(day);
            for (int days : received) record["received"].append(days);
        });
    }
    // Opens the screen and waits for its month record.
    ViewContainer* open() {
        ViewContainer* screen = ViewContainer::CreateInstance();
        scene->addChild(screen);
        // The calendar has no day shapes until the month record is in, so their presence marks the
        // arrival. EXPECT is used since a fatal ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(nettest::LocalServer::pumpUntil([&] { return !screen->getCalendar()->shapes().empty(); }));
        nettest::LocalServer::settle();
        return screen;
    }
    // The count runs over the whole test, not one pass of a loop; looping tests take the number
    // beforehand and compare the difference.
    int sent(const std::string& action) const { return local.sent(action); }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : KRMessageBox::shown()) texts.push_back(shown.text);
        return texts;
    }
    // Goes through the calendar's own hit test instead of setting the selection. The cell is the
    // weekday of the 1st plus day minus one: January 2026 starts on a Thursday (4), so the 3rd is
    // cell 6 and the 20th is cell 23. It relies on the calendar showing the month meant.
    void touchDay(SuperCalendar* calendar, int day) {
        const int w = SuperCalendar::firstWeekday(calendar->m_iYear, calendar->m_iMonth);
        calendar->onFingerEnded(calendar->convertToWorldSpace(SuperCalendar::cellPosition(w + day - 1)));
    }

    // Members are destroyed in reverse order, so the scene reference is released before the server
    // and the app it runs on. Keep app first.
    testsupport::HeadlessApp app;
    nettest::LocalServer local;
    engine::RefPtr<engine::Scene> scene;
    ConfigData* profile = nullptr;
    uint32_t uid = 0;
};

TEST_F(SignInScreenTest, MonthLayoutsFollowTheFirstWeekdayAndTheMonthLength) {
    // Weekdays count from Sunday as 0, and cell runs from 0 to 41 over six rows of seven. Columns
    // are 93 apart from x 50, rows 43 apart downwards from y 249: cell 10 is row 1, column 3, so
    // 50 + 3 * 93 = 329 and 249 - 43 = 206.
    struct Case {
        int year, month;
        int firstWeekday, rows;
        int cell;
        const char* date;
        engine::Vec2 at;
    };
    // The cases cover the edges: cells before the 1st and after the last day name the neighbouring
    // month, January's first cell falls in the previous year, February 2015 fits exactly four
    // rows, and August 2015, starting on a Saturday, needs six.
    const Case cases[] = {
        {2013, 7, 1, 5, 10, "2013-7-10", {329, 206}},
        {2013, 7, 1, 5, 0, "2013-6-30", {50, 249}},
        {2013, 7, 1, 5, 41, "2013-8-10", {608, 34}},
        {2013, 9, 0, 5, 0, "2013-9-1", {50, 249}},
        {2015, 2, 0, 4, 27, "2015-2-28", {608, 120}},
        {2015, 8, 6, 6, 36, "2015-8-31", {143, 34}},
        {2014, 1, 3, 5, 0, "2013-12-29", {50, 249}},
    };
    ViewContainer* screen = open();
    SuperCalendar* calendar = screen->getCalendar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        calendar->setData(c.year, c.month, 1);
        EXPECT_EQ(SuperCalendar::firstWeekday(c.year, c.month), c.firstWeekday);
        EXPECT_EQ(calendar->cellDate(c.cell), c.date);
        const engine::Vec2 at = SuperCalendar::cellPosition(c.cell);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
        const auto& shapes = calendar->shapes();
        // Shapes exist for the days of the month itself, not for the neighbouring months' cells,
        // so index day - 1 finds a day and back() is the last one.
        ASSERT_EQ(static_cast<int>(shapes.size()), SuperCalendar::daysInMonth(c.year, c.month));
        const float lowest = shapes.back()->getPosition().y;
        // Turns the last day's height into a row count: for August 2015 it sits at y 34, and (249
        // - 34) / 43 + 1 gives 6.
        EXPECT_EQ(static_cast<int>((249 - lowest) / 43) + 1, c.rows);
    }
}

TEST_F(SignInScreenTest, FebruaryFollowsTheLeapYearRule) {
    // 2000 divides by 400 and keeps its leap day, while 2100 divides by 100 but not by 400 and
    // loses it. The others test the plain rule of four.
    const std::pair<int, int> cases[] = {{2000, 29}, {2012, 29}, {2100, 28}, {2013, 28}, {2016, 29}};
    for (const auto& [year, days] : cases) EXPECT_EQ(SuperCalendar::daysInMonth(year, 2), days) << year;
}

TEST_F(SignInScreenTest, MonthStepsWrapTheYearAndBadDatesFallBack) {
    ViewContainer* screen = open();
    SuperCalendar* calendar = screen->getCalendar();
    calendar->setData(2014, 1, 5);
    calendar->jumpToPrevMonth();
    EXPECT_EQ(calendar->getTitleText(), "2013年12月");
    calendar->jumpToNextMonth();
    EXPECT_EQ(calendar->getTitleText(), "2014年1月");
    // The day was 5 before the steps; moving to another month resets it to the 1st.
    EXPECT_EQ(calendar->m_iDay, 1);
    // Each date breaks one bound: a year outside four digits, a month outside 1 to 12, or day 0.
    // The whole date is then replaced by 10 July 2013, not just the bad part.
    for (const auto& [y, m, d] : {std::tuple{999, 5, 1}, {10000, 5, 1}, {2014, 13, 1}, {2014, 0, 1}, {2014, 5, 0}}) {
        calendar->setData(y, m, d);
        EXPECT_EQ(calendar->getTitleText(), "2013年7月") << y << "-" << m << "-" << d;
        EXPECT_EQ(calendar->m_iDay, 10);
    }
}

TEST_F(SignInScreenTest, TodayIsSelectedPastDaysCarryTheBadgeAndFutureDaysIgnoreTouches) {
    // Days 2 and 5 are signed, which leaves day 3 as a missed past day, day 10 as an unsigned
    // today and day 11 as the first future one. The badges are read at index day - 1.
    signOnServer({2, 5});
    ViewContainer* screen = open();
    SuperCalendar* calendar = screen->getCalendar();
    EXPECT_EQ(calendar->getTitleLabel()->getString(), "2026年1月");
    const auto& shapes = calendar->shapes();
    ASSERT_EQ(shapes.size(), 31u);
    ASSERT_NE(calendar->getSelected(), nullptr);
    EXPECT_EQ(calendar->getSelected()->getDay(), 10);
    EXPECT_TRUE(screen->isSignOffered());
    EXPECT_STREQ(shapes[1]->mark(), "signed");
    EXPECT_STREQ(shapes[2]->mark(), "bu");
    EXPECT_STREQ(shapes[9]->mark(), "") << "today, unsigned, has no badge";
    EXPECT_STREQ(shapes[10]->mark(), "") << "the future has neither";
    touchDay(calendar, 20);
    EXPECT_EQ(calendar->getSelected()->getDay(), 10) << "a future day is not selected";
    touchDay(calendar, 5);
    // The exact list also proves that the touch on the 20th raised no box, since both touches come
    // before this check.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"此天已经签过到！"});
    EXPECT_EQ(calendar->getSelected()->getDay(), 10);
}

TEST_F(SignInScreenTest, SigningTodayIsSentOnceEvenOnADoubleTap) {
    ViewContainer* screen = open();
    // Nothing is pumped between the two taps, so the second one falls while the first request is
    // still unanswered.
    screen->onSignBtnClick();
    screen->onSignBtnClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Sign/sign") == 1 && SignModel::GetInstance()->isTodaySigned(); }));
    // Waiting for one request is not enough: settling gives a second one the chance to show up
    // before the count is checked.
    nettest::LocalServer::settle();
    EXPECT_EQ(sent("Sign/sign"), 1);
    EXPECT_FALSE(screen->isSignOffered());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"签到成功!"});
    const Json::Value record = local.player(uid)["signs"]["2026-01"]["signed"];
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].asInt(), 10);
    EXPECT_EQ(screen->getPrizeView()->getContinueLabel()->getString(), "1");
    EXPECT_STREQ(screen->getCalendar()->shapes()[9]->mark(), "signed");
    KRMessageBox::clearShown();
    // Signed today: a second attempt asks nothing of the server.
    screen->getCalendar()->setData(2026, 1, 10);
    screen->onSignBtnClick();
    nettest::LocalServer::settle();
    EXPECT_EQ(sent("Sign/sign"), 1);
}

TEST_F(SignInScreenTest, AMakeUpCostsOneThousandSilverAndNeedsIt) {
    struct Case {
        unsigned silver;
        const char* box;
        bool sent;
        unsigned after;
    };
    // The two cases sit on either side of the price: exactly 1000 is enough and ends at 0, and 999
    // falls one short, so nothing is sent or charged.
    const Case cases[] = {
        {1000, "补签需要花费1000银元,是否补签？", true, 0},
        {999, "补签需要花费1000银元,您的银元不够，\n是否到商城中购买？", false, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silver);
        // The first pass makes up day 3 on the server. Without this reset, the second pass would
        // find that day signed and could not select it.
        signOnServer({});
        profile->SetSilver(c.silver);
        ViewContainer* screen = open();
        KRMessageBox::clearShown();
        touchDay(screen->getCalendar(), 3);
        ASSERT_EQ(screen->getCalendar()->getSelected()->getDay(), 3);
        screen->onSignBtnClick();
        ASSERT_EQ(boxTexts(), std::vector<std::string>{c.box});
        // Both boxes ask for a confirmation, so the same OK tap below means the make-up in one
        // case and the way to the shop in the other.
        EXPECT_EQ(KRMessageBox::shown()[0].kind, MSG_TYPE_CONFIRM);
        const int before = sent("Sign/patch");
        KRMessageBox::getInstance()->onOkClick(nullptr);
        // The result is left unchecked because running out of time is the expected end when silver
        // is short. That case waits just 300 ms for a request that should not come; the count
        // below decides.
        nettest::LocalServer::pumpUntil([&] { return sent("Sign/patch") > before; }, std::chrono::milliseconds(c.sent ? 5000 : 300));
        nettest::LocalServer::settle();
        EXPECT_EQ(sent("Sign/patch") - before, c.sent ? 1 : 0);
        EXPECT_EQ(profile->getSilver(), c.after);
        if (c.sent) {
            EXPECT_EQ(local.player(uid)["signs"]["2026-01"]["patched"][0].asInt(), 3);
            ASSERT_NE(ViewContainer::GetInstance(), nullptr);
            EXPECT_STREQ(screen->getCalendar()->shapes()[2]->mark(), "signed");
        } else {
            EXPECT_EQ(ViewContainer::GetInstance(), screen) << "the town closes the screen on its notification";
        }
        // Closing the screen makes the next open() build a new one, which loads the reset record.
        ViewContainer::DestroyInstance();
        KRMessageBox::clearShown();
    }
}

TEST_F(SignInScreenTest, EachTileStatusAnswersItsTap) {
    // Three days signed: prizes of 1, 2 and 3 days are due; the 1-day prize was claimed.
    signOnServer({1, 2, 3}, {1});
    ViewContainer* screen = open();
    PrizeView* strip = screen->getPrizeView();
    struct Case {
        int tile;
        int status;
        const char* box;
    };
    // Status 1 is claimed, 0 is claimable and -1 lacks the days. Tile 0 stands for the 1-day prize
    // and tile 1 for the 2-day one, so with three days signed and the first claimed, tile 1 is due
    // and tile 4 is not.
    const Case cases[] = {
        {0, 1, "奖品已经领取，不可重复领取"},
        {4, -1, "奖品所需的本月签到天数未凑齐"},
        {1, 0, "领取成功"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        KRMessageBox::clearShown();
        ASSERT_EQ(strip->tile(c.tile)->getData()->status, c.status);
        const unsigned silver = profile->getSilver();
        strip->requestGetPrize(strip->tileItem(c.tile));
        nettest::LocalServer::pumpUntil([&] { return !KRMessageBox::shown().empty(); });
        nettest::LocalServer::settle();
        ASSERT_FALSE(boxTexts().empty());
        EXPECT_EQ(boxTexts()[0], c.box);
        if (c.status == 0) {
            EXPECT_EQ(profile->getSilver(), silver + 3000) << "the 2-day prize";
            EXPECT_TRUE(strip->tile(c.tile)->hasStamp());
        } else {
            EXPECT_EQ(profile->getSilver(), silver);
        }
    }
    // The claimed tile and the one short of days were answered without a request; the server heard
    // of the due prize alone.
    EXPECT_EQ(sent("Sign/receive"), 1);
}

TEST_F(SignInScreenTest, TwoClaimsOnTheirWayEachGrantTheirOwnTile) {
    signOnServer({1, 2, 3});
    // Starting from zero makes the final silver equal to the sum of both grants, so a prize
    // granted twice or left out shows up.
    profile->SetSilver(0);
    ViewContainer* screen = open();
    PrizeView* strip = screen->getPrizeView();
    ASSERT_EQ(strip->tile(0)->getData()->status, 0);
    ASSERT_EQ(strip->tile(2)->getData()->status, 0);
    strip->requestGetPrize(strip->tileItem(0));  // 1 day, then 3 days before the first answer
    strip->requestGetPrize(strip->tileItem(2));
    nettest::LocalServer::settle();
    EXPECT_EQ(profile->getSilver(), static_cast<unsigned>(SignModel::grantForDays(1).silver + SignModel::grantForDays(3).silver));
    EXPECT_EQ(local.player(uid)["signs"]["2026-01"]["received"].size(), 2u);
}

TEST_F(SignInScreenTest, TheLayoutFillsSeventyAndThirtyPercentAndFitsTheColumn) {
    ViewContainer* screen = open();
    const float H = 768;
    // With the 660 by 400 calendar picture, 70 percent of 768 is 537.6, so the scale is 1.344. The
    // calendar then spans about 887 of the 1024 width and leaves a column of about 137 for the 220
    // wide buttons, which have to shrink. The strip's height is cut to a whole 230.
    const float s = screen->getCalendarScale();
    EXPECT_FLOAT_EQ(400 * s, H * 0.7f);
    EXPECT_FLOAT_EQ(screen->getCalendar()->getPosition().y + 400 * s, H);
    EXPECT_FLOAT_EQ(screen->getPrizeView()->GetContentSize().height, static_cast<int>(H * 0.3f));
    const float column = 1024 - 660 * s;
    EXPECT_LE(screen->getSignItem()->getContentSize().width * screen->getSignItem()->getScale(), column + 0.01f);
    EXPECT_FLOAT_EQ(screen->getBackItem()->getScale(), screen->getSignItem()->getScale());
}

TEST_F(SignInScreenTest, ASignInConfirmedAfterTheScreenClosedStillCounts) {
    ViewContainer* screen = open();
    screen->onSignBtnClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Sign/sign") == 1; }));
    // The server has counted the request, but the test has not waited for the model to take the
    // answer. The result must therefore reach the model without a screen to receive it.
    ViewContainer::DestroyInstance();
    nettest::LocalServer::settle();
    EXPECT_TRUE(SignModel::GetInstance()->isTodaySigned());
    EXPECT_EQ(local.player(uid)["signs"]["2026-01"]["signed"].size(), 1u);
}

TEST_F(SignInScreenTest, TheNextDayCanBeSignedInTheSameRun) {
    ViewContainer* screen = open();
    screen->onSignBtnClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Sign/sign") == 1; }));
    nettest::LocalServer::settle();
    ViewContainer::DestroyInstance();
    // Past midnight, the game still running.
    local.setNow(kTenth + 24 * 3600);
    // Only the server's clock was moved; the test leaves the model's time alone. The 11th being
    // selected shows that reopening the screen brings the new day in from the server.
    screen = open();
    ASSERT_EQ(screen->getCalendar()->getSelected()->getDay(), 11);
    EXPECT_TRUE(screen->isSignOffered());
    KRMessageBox::clearShown();
    screen->onSignBtnClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Sign/sign") == 2; }));
    nettest::LocalServer::settle();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"签到成功!"});
    EXPECT_EQ(local.player(uid)["signs"]["2026-01"]["signed"].size(), 2u);
}

TEST_F(SignInScreenTest, AMakeUpReplyChargesOnlyTheMakeUpItAnswersAndOnlyOnce) {
    signOnServer({});
    profile->SetSilver(5000);
    ViewContainer* screen = open();
    // A make-up answer that reaches the request gateway without a make-up of the screen's.
    const auto unasked = [&] {
        const std::string date = "2026-01-05";
        const std::string time = std::to_string(kTenth);
        // The token covers uid, date and time joined in that order without separators, so the
        // request is well formed and the server accepts it. Day 5 is then made up on the server
        // though the player never chose it.
        const std::string body = "uid=" + std::to_string(uid) + "&date=" + date + "&time=" + time +
                                 "&token=" + StringTool::MakeMD5TokenStr(std::to_string(uid) + date + time);
        MsgReqRes* link = MsgReqRes::GetInstance();
        link->MsgRequest("Sign/patch/", (link->GetUrlHead() + "Sign/patch/").c_str(), body.c_str(), nullptr);
        nettest::LocalServer::settle();
    };
    unasked();
    EXPECT_EQ(profile->getSilver(), 5000u) << "no make-up was asked for";
    touchDay(screen->getCalendar(), 3);
    screen->onSignBtnClick();
    KRMessageBox::getInstance()->onOkClick(nullptr);
    // 5000 less one make-up of 1000. The unasked answer before it must not have been charged late,
    // nor may the one after it charge again.
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return profile->getSilver() == 4000u; }));
    nettest::LocalServer::settle();
    unasked();  // and once more
    EXPECT_EQ(profile->getSilver(), 4000u) << "charged once";
    ASSERT_NE(SignModel::GetInstance()->getPatchedDays(), nullptr);
    // The calendar shows what the server holds, the stray make-up included.
    EXPECT_EQ(SignModel::GetInstance()->getPatchedDays()->count(), local.player(uid)["signs"]["2026-01"]["patched"].size());
}

TEST_F(SignInScreenTest, AClaimOrMakeUpWhoseAnswerWasLostTwiceIsGrantedOnceTheRecordShowsIt) {
    struct Case {
        const char* action;
        int silverChange;
        const char* recordList;
    } cases[] = {
        {"receive", SignModel::grantForDays(1).silver, "received"},
        {"patch", -SignModel::kPatchSignCost, "patched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        signOnServer({1});
        profile->SetSilver(5000);
        ViewContainer* screen = open();
        const int before = sent(std::string("Sign/") + c.action);
        // The fault is spent after two requests, so the third gets through. It has to be set after
        // open(), once the count before is taken, and before the action that sends the request.
        local.server().injectFault({korvath::server::Fault::Drop, "Sign", c.action, 2});
        if (c.silverChange > 0) {
            screen->getPrizeView()->requestGetPrize(screen->getPrizeView()->tileItem(0));
        } else {
            touchDay(screen->getCalendar(), 3);
            screen->onSignBtnClick();
            KRMessageBox::getInstance()->onOkClick(nullptr);
        }
        ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent(std::string("Sign/") + c.action) == before + 2; }));
        nettest::LocalServer::settle();
        EXPECT_EQ(sent(std::string("Sign/") + c.action), before + 3) << "sent once more, as it was";
        // Three requests arrived for one action, so a single entry shows that repeating it adds
        // nothing to the record.
        EXPECT_EQ(local.player(uid)["signs"]["2026-01"][c.recordList].size(), 1u) << "the server recorded it once";
        EXPECT_EQ(profile->getSilver(), static_cast<unsigned>(5000 + c.silverChange)) << "granted or charged once";
        if (c.silverChange > 0) EXPECT_TRUE(screen->getPrizeView()->tile(0)->hasStamp());
        else EXPECT_EQ(SignModel::GetInstance()->getPatchedDays()->count(), 1u);
        ViewContainer::DestroyInstance();
        // Faults belong to the server, which both passes share, so they are removed before the
        // next one starts.
        local.server().clearFaults();
        KRMessageBox::clearShown();
    }
}

TEST_F(SignInScreenTest, StripTilesAreAFifthOfTheWidthLessTenAndFewerRecordsUpdateOnlyTheFirst) {
    // 700 / 5 - 10 is 130, and 702 gives 130.4, which is cut to the same 130. Tiles therefore
    // start every 140 from x 6 in both cases, the last at 566.
    for (const float width : {700.0f, 702.0f}) {
        SCOPED_TRACE(width);
        // The strip is used here without a screen. Dropping the previous instance first gives each
        // width a new strip, with its tiles back in their first state.
        PrizeView::DestoryInstance();
        PrizeView* strip = PrizeView::CreateInstance();
        strip->initData({width, 230});
        for (int i = 0; i < PrizeView::kTiles; ++i) {
            EXPECT_FLOAT_EQ(strip->tileItem(i)->getContentSize().width, 130);
            EXPECT_EQ(strip->tile(i)->getWidth(), 130);
            EXPECT_FLOAT_EQ(strip->tileItem(i)->getPosition().x, 140.0f * i + 6);
            EXPECT_EQ(strip->tile(i)->getData()->status, -1) << "a stand-in tile is not claimable";
        }
        engine::Array* records = engine::Array::create();
        for (int days : {1, 2}) {
            PrizeItemVO* record = PrizeItemVO::create();
            record->no = days;
            record->sign = days;
            record->status = 0;
            records->add(record);
        }
        // Two records reach tiles 0 and 1. Tile 2 lies past the end of the list and must keep its
        // zero days and its shade.
        strip->updatePrizeViews(records);
        EXPECT_EQ(strip->tile(1)->getDaysLabel()->getString(), "连续2天");
        EXPECT_FALSE(strip->tile(1)->hasShade());
        EXPECT_EQ(strip->tile(2)->getDaysLabel()->getString(), "连续0天") << "tiles past the records keep their look";
        EXPECT_TRUE(strip->tile(2)->hasShade());
    }
    // TearDown closes the screen, but this strip was made without one, so the test removes it
    // itself.
    PrizeView::DestoryInstance();
}

}  // namespace
