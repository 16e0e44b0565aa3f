// The lottery screens against the local game server: the rules at entry, the spin with a good
// and a bad proof, the win panel's payout by prize id, the own-prize rows and the postal form.
#include "view/ui/dial/DialGameView.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "game/net/LocalServer.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"
#include "view/ui/dial/Dial.h"
#include "view/ui/dial/DialAddressPanel.h"
#include "view/ui/dial/DialCongratePanel.h"
#include "view/ui/dial/DialPlayerListView.h"
#include "view/ui/dial/DialRuleView.h"
#include "view/ui/dial/DialSelfInfoPanel.h"
#include "view/ui/dial/SealedText.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Draw = nettest::LotteryDraw;

// Runs the lottery screens against a local game server held by the fixture. A test first gives the
// player chances or draws on the server, then opens the screen, which waits for the entry requests
// to finish, and removes the rules panel, since the wheel does not start while it is open. Answers
// arrive over several frames, so tests pump until a request or result is seen and settle before
// they go on. Results are read from the screen, the profile, the message boxes, the notification
// trace and the server's own record of requests.
class LotteryScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, w, h] : {std::tuple{"dial/roundBottom", 560, 560}, {"dial/addressBg", 800, 650},
                                         {"dial/infoBg", 640, 420}, {"dial/congratBg", 600, 400},
                                         {"dial/playerListBg", 320, 520}, {"dial/ruleBg", 700, 500},
                                         {"dial/start", 140, 140}, {"CommonUI/close", 60, 60},
                                         {"dial/addressBtn_up", 160, 64}, {"dial/addressBtn_down", 160, 64}})
            app.resources().write(std::string(name) + ".png", testsupport::pngBytes(w, h));
        scene = engine::Scene::create();
        app.director().runWithScene(scene.get());
        app.step();
        profile = ConfigData::GetInstance();
        profile->InitConfig();
        uid = local.addPlayer("lucky", 0);
        DialModel::GetInstance()->m_iChances = 0;
        // Empties the stored form fields, since a form opened later would otherwise be prefilled.
        for (const auto& field : DialAddressPanel::kFieldTable) engine::UserDefault::getInstance()->setStringForKey(field.key, "");
        KRMessageBox::clearShown();
        engine::NotificationCenter::getInstance().setTrace(true);
        engine::NotificationCenter::getInstance().clearTrace();
    }
    // The screen goes first, then the requests still under way are settled while the server and
    // the app, both members of the fixture, still exist.
    void TearDown() override {
        DialGameView::DestroyInstance();
        nettest::LocalServer::settle();
        engine::NotificationCenter::getInstance().setTrace(false);
        KRMessageBox::clearShown();
    }
    void giveOnServer(int chances, const std::vector<Draw>& draws) { local.giveDraws(uid, chances, draws); }
    // The winners list is requested on entry, so seeing that request and then settling means that
    // the entry traffic is over before the test acts. The scene holds the screen; the returned
    // pointer does not own it.
    DialGameView* open() {
        DialGameView* screen = DialGameView::CreateInstance();
        scene->addChild(screen);
        EXPECT_TRUE(nettest::LocalServer::pumpUntil([] { return sent("Round/winList") > 0; }));
        nettest::LocalServer::settle();
        return screen;
    }
    // Static, so lambdas without a capture can call it. The default server is read from s_local at
    // each call.
    static int sent(const std::string& action, nettest::LocalServer* server = s_local) { return server->sent(action); }
    // Copies the forms sent to one "module/action", in the order of the requests, so back() is the
    // latest.
    std::vector<korvath::server::Form> forms(const std::string& action) {
        std::vector<korvath::server::Form> found;
        for (const auto& r : local.server().requests())
            if (r.module + "/" + r.action == action) found.push_back(r.form);
        return found;
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : KRMessageBox::shown()) texts.push_back(shown.text);
        return texts;
    }
    // Builds a list whose prize ids run from 1 to 8 and start over. With physicalEvery at 3,
    // records 0 and 3 of five are physical; 0 means none and also keeps the remainder from
    // dividing by zero.
    static engine::Array* records(int count, int physicalEvery) {
        engine::Array* list = engine::Array::create();
        for (int i = 0; i < count; ++i)
            list->add(DialSelfPrizeVO::create(i + 1, "t" + std::to_string(i), i % 8 + 1,
                                              physicalEvery && i % physicalEvery == 0 ? 1 : 0, 0));
        return list;
    }
    // Types the text into the form's field as the player would.
    void type(DialAddressPanel* form, const std::string& text) { form->getTextField()->setText(form->getTextField()->getText() + text); }

    testsupport::HeadlessApp app;
    nettest::LocalServer local;
    // The initializer has a side effect: building the fixture points s_local at this test's
    // server, so the static helpers never use the one of an earlier test.
    nettest::LocalServer* const bind = (s_local = &local);
    engine::RefPtr<engine::Scene> scene;
    ConfigData* profile = nullptr;
    uint32_t uid = 0;
    static nettest::LocalServer* s_local;
};

nettest::LocalServer* LotteryScreenTest::s_local = nullptr;

TEST_F(LotteryScreenTest, EntryShowsTheRulesAndTheWheelIsDeadUntilTheyClose) {
    // The chances must be on the server before the screen opens, as the count shown comes from
    // there.
    giveOnServer(2, {});
    DialGameView* screen = open();
    EXPECT_EQ(screen->shownChances(), 2);
    ASSERT_NE(screen->getRulePanel(), nullptr);
    screen->getDial()->onStartClick();
    EXPECT_FALSE(screen->getDial()->isSpinning());
    // With the rules still open, Back must not post the notice that removes the screen, hence the
    // count of zero in the trace.
    screen->onBackBtnClick();
    EXPECT_EQ(std::count(engine::NotificationCenter::getInstance().trace().begin(),
                         engine::NotificationCenter::getInstance().trace().end(), "REMOVE_DIAL_GAMEVIEW"),
              0)
        << "Back is ignored while a panel is open";
    screen->getRulePanel()->onCloseBtnClick();
    EXPECT_EQ(screen->getRulePanel(), nullptr);
    screen->getDial()->onStartClick();
    EXPECT_TRUE(screen->getDial()->isSpinning());
}

TEST_F(LotteryScreenTest, ASpinTurnsTenTimesToThePrizeOpensTheWinPanelAndCountsTheDrawDown) {
    giveOnServer(1, {});
    DialGameView* screen = open();
    screen->removeRuleView();
    Dial* dial = screen->getDial();
    dial->onStartClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return dial->getWonRecord() != nullptr; })) << ::testing::PrintToString(boxTexts());
    const int prize = dial->getWonRecord()->prizeId;
    const int angle = DialModel::GetInstance()->getPrizeVOByID(prize)->angle;
    // Ten full turns are 3600 degrees, so a prize at 90 degrees gives a target of 3690.
    EXPECT_EQ(dial->getTargetAngle(), angle + 3600);
    // The action takes its first step a frame after it starts.
    app.advance(3.0 + 1 / 60.0);
    // After three seconds the disc has run about 5 degrees past its target; the tolerance allows
    // for the frame at which it is read.
    EXPECT_NEAR(dial->getDisc()->getRotation(), angle + 3605, 8);
    // The last quarter of a second brings it back to the exact target. The rotation is not reduced
    // to a single turn.
    app.advance(0.25);
    EXPECT_FLOAT_EQ(dial->getDisc()->getRotation(), static_cast<float>(angle + 3600));
    EXPECT_EQ(screen->getCongratPanel(), nullptr) << "the panel waits half a second";
    app.advance(0.5);
    ASSERT_NE(screen->getCongratPanel(), nullptr);
    EXPECT_FALSE(dial->isSpinning());
    EXPECT_EQ(screen->shownChances(), 0);
    const std::string name = DialModel::GetInstance()->getPrizeNameByID(prize);
    EXPECT_EQ(screen->getCongratPanel()->getNameLabel()->getString(), "恭喜你，中奖啦！获得" + name);
    // Only prizes 1 to 3 ask for a postal address.
    EXPECT_EQ(screen->getCongratPanel()->offersAddress(), prize <= 3);
    nettest::LocalServer::settle();
}

TEST_F(LotteryScreenTest, AReplyWithABadProofOrStatusZeroGivesTheWheelBack) {
    giveOnServer(3, {});
    DialGameView* screen = open();
    screen->removeRuleView();
    Dial* dial = screen->getDial();
    struct Case {
        Json::Value reply;
        std::vector<std::string> boxes;
    };
    Json::Value refused(Json::objectValue);
    refused["status"] = 0;
    Json::Value forged(Json::objectValue);
    // A proof computed for these very values with one character added, so that nothing but the
    // proof is wrong.
    forged["status"] = 1;
    forged["logid"] = 7;
    forged["prize"] = 4;
    forged["token"] = Dial::drawProof(7, 4, Dial::drawTime()) + "0";
    // The opposite case: the proof is right for prize 9, but the wheel has no such prize. It has
    // to be computed anew because the prize is part of it.
    Json::Value offWheel = forged;
    offWheel["prize"] = 9;
    offWheel["token"] = Dial::drawProof(7, 9, Dial::drawTime());
    // A refusal with status 0 shows no box, while the other two show the data error. In all three
    // the wheel must be free again with no prize recorded.
    for (const Case& c : {Case{refused, {}}, Case{forged, {"抽奖数据有误，请重试!"}}, Case{offWheel, {"抽奖数据有误，请重试!"}}}) {
        KRMessageBox::clearShown();
        dial->onStartClick();
        ASSERT_TRUE(dial->isSpinning());
        dial->getPrizeCallback(c.reply);
        EXPECT_FALSE(dial->isSpinning());
        EXPECT_EQ(dial->getWonRecord(), nullptr);
        EXPECT_EQ(boxTexts(), c.boxes);
        // onStartClick also sent a real request; its answer is let through here so that it does
        // not fall into the next case.
        nettest::LocalServer::settle();
    }
}

TEST_F(LotteryScreenTest, AWheelWhoseReplyNeverComesIsFreeAgainAndItsNextTapWinsThatDraw) {
    giveOnServer(1, {});
    DialGameView* screen = open();
    screen->removeRuleView();
    // No answer comes, to the draw or to its second asking: the wheel gives the draw up.
    local.server().injectFault({korvath::server::Fault::Http500, "Round", "round", 2});
    // The fault covers two requests, the draw and its repeat, so the request of the next tap is
    // the third and the first to be answered.
    Dial* dial = screen->getDial();
    dial->onStartClick();
    nettest::LocalServer::settle();
    app.step();
    ASSERT_FALSE(dial->isSpinning());
    ASSERT_EQ(local.player(uid)["draws"].size(), 1u) << "the server made the draw";
    while (KRMessageBox::isOpen()) KRMessageBox::CloseMessageBox();
    // The clock moves on, so the next tap asks at another time and must still be given the draw
    // already made.
    local.setNow(nettest::LocalServer::kStartTime + 60);  // a minute later
    dial->onStartClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return dial->getWonRecord() != nullptr; }));
    EXPECT_EQ(dial->getWonRecord()->id, local.player(uid)["draws"][0]["id"].asInt());
    EXPECT_EQ(local.player(uid)["draws"].size(), 1u) << "no second draw";
    // Two failed requests and the one that succeeded.
    EXPECT_EQ(sent("Round/round"), 3);
    nettest::LocalServer::settle();
}

TEST_F(LotteryScreenTest, ADrawAnsweredLaterThanHalfAMinuteStillSpinsAndPays) {
    giveOnServer(1, {});
    DialGameView* screen = open();
    screen->removeRuleView();
    local.server().injectFault({korvath::server::Fault::Delay, "Round", "round", 1, std::chrono::milliseconds(1500)});
    Dial* dial = screen->getDial();
    dial->onStartClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([] { return sent("Round/round") == 1; }));
    // Moves the app's own time past half a minute at once, while the answer is held back for 1.5
    // seconds, so the test need not wait that long.
    app.advance(31);  // the answer is still on its way
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return dial->getWonRecord() != nullptr; }))
        << "the late answer reaches the wheel";
    EXPECT_EQ(dial->getWonRecord()->id, local.player(uid)["draws"][0]["id"].asInt());
    nettest::LocalServer::settle();
}

TEST_F(LotteryScreenTest, TheWinPanelPaysByPrizeId) {
    struct Case {
        int prize;
        unsigned silver;
        int crates, boxes;
        bool goldRequest;
    };
    // Prizes 6 and 8 pay silver, and 7 pays ten crates and ten boxes. Prizes 4 and 5 send a gold
    // request to the server, and prize 1 changes nothing in the game.
    const Case cases[] = {{6, 5000, 0, 0, false}, {8, 2000, 0, 0, false}, {7, 0, 10, 10, false},
                          {4, 0, 0, 0, true},     {5, 0, 0, 0, true},     {1, 0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        profile->SetSilver(0);
        // Crates, boxes and requests add up over the loop, so each case is measured as a
        // difference from these values; silver is set to zero instead.
        const int crates = profile->getSupplyCrate(), boxes = profile->GetSupplyNum_Endless();
        const int goldRequests = sent("Money/index");
        engine::NotificationCenter::getInstance().clearTrace();
        DialCongratePanel::payPrize(c.prize);
        nettest::LocalServer::settle();
        EXPECT_EQ(profile->getSilver(), c.silver);
        EXPECT_EQ(profile->getSupplyCrate() - crates, c.crates);
        EXPECT_EQ(profile->GetSupplyNum_Endless() - boxes, c.boxes);
        EXPECT_EQ(sent("Money/index") - goldRequests, c.goldRequest ? 1 : 0);
        const auto& trace = engine::NotificationCenter::getInstance().trace();
        // The silver notice is posted once when silver is paid and not at all for the other
        // prizes.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), GameConfig::SPEND_SILVER), c.silver ? 1 : 0);
        if (c.goldRequest) {
            const auto form = forms("Money/index").back();
            EXPECT_EQ(form.at("change"), std::to_string(DialModel::GetInstance()->getPrizeVOByID(c.prize)->amount));
            EXPECT_EQ(form.at("ps"), "dial_prize");
            // The gold is asked for and not added locally: the server has no unpaid draw to match,
            // so the profile stays at zero.
            EXPECT_EQ(profile->getGold(), 0u) << "no draw of that gold is unpaid on the server";
        }
    }
}

TEST_F(LotteryScreenTest, OwnPrizeRowsAreCappedAtNineAndTheAddressButtonNeedsAPhysicalPrize) {
    DialGameView* screen = open();
    screen->removeRuleView();
    struct Case {
        int count, physicalEvery;
        unsigned rows;
        bool address;
    };
    // Twelve records are cut to nine rows, while five and eight are shown in full. Only the middle
    // case holds physical prizes, at records 0 and 3, and so offers the address button.
    for (const Case& c : {Case{12, 0, 9, false}, Case{5, 3, 5, true}, Case{8, 0, 8, false}}) {
        SCOPED_TRACE(c.count);
        screen->showSelfInfoPanel();
        auto* panel = dynamic_cast<DialSelfInfoPanel*>(screen->getSelfInfoPanel());
        ASSERT_NE(panel, nullptr);
        engine::Array* list = records(c.count, c.physicalEvery);
        panel->setData(list);
        EXPECT_EQ(panel->numberOfCellsInTableView(panel->getTable()), c.rows);
        EXPECT_EQ(panel->offersAddress(), c.address);
        EXPECT_EQ(DialSelfInfoPanel::rowText(list, 0), "t0: iphone5S");
        screen->removeSelfInfoPanel();
        nettest::LocalServer::settle();
    }
    screen->showSelfInfoPanel();
    auto* panel = dynamic_cast<DialSelfInfoPanel*>(screen->getSelfInfoPanel());
    // A null list is accepted and leads to the note that there are no prizes.
    panel->setData(nullptr);
    EXPECT_TRUE(panel->showsNone());
    engine::Array* unknown = engine::Array::create();
    // No prize has the id 42, so the row ends after the colon.
    unknown->add(DialSelfPrizeVO::create(1, "t", 42, 0, 0));
    EXPECT_EQ(DialSelfInfoPanel::rowText(unknown, 0), "t: ") << "a prize without a name shows none";
}

TEST_F(LotteryScreenTest, TheFormJumpsThroughItsSevenFieldsAndBackWithTheirPrompts) {
    DialGameView* screen = open();
    screen->removeRuleView();
    screen->showAddrsssPanel();
    auto* form = dynamic_cast<DialAddressPanel*>(screen->getAddressPanel());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getTextField()->getText(), "姓名：");
    const float startY = form->getBackground()->getPosition().y;
    // Each jump moves the form up by 50, so field 3 stands at startY + 150.
    for (int i = 1; i < DialAddressPanel::kFields; ++i) {
        form->onJumpBtnClick();
        EXPECT_EQ(form->getFieldIndex(), i);
        EXPECT_EQ(form->getTextField()->getText(), DialAddressPanel::kFieldTable[static_cast<std::size_t>(i)].prompt);
        EXPECT_FLOAT_EQ(form->getBackground()->getPosition().y, startY + 50 * i);
    }
    // The seventh jump wraps from the last field to the first and takes the form back to where it
    // started.
    form->onJumpBtnClick();
    EXPECT_EQ(form->getFieldIndex(), 0);
    EXPECT_FLOAT_EQ(form->getBackground()->getPosition().y, startY);
    EXPECT_EQ(form->getTextField()->getText(), "姓名：");
}

TEST_F(LotteryScreenTest, TheFormRefusesMissingFieldsAndPostsOncePerPhysicalPrizeOfTheFreshList) {
    // Two physical prizes without an address, one with, one not physical.
    giveOnServer(0, {{11, 1, 1}, {12, 6, 0}, {13, 2, 1}, {14, 3, 1, 1}});
    DialGameView* screen = open();
    screen->removeRuleView();
    screen->showAddrsssPanel();
    auto* form = dynamic_cast<DialAddressPanel*>(screen->getAddressPanel());
    KRMessageBox::clearShown();
    // name, province, city, (district left empty), address only its prompt, zip, phone
    const std::vector<std::string> typed = {"王小明", "上海", "上海", "", "", "200001", "13800001111"};
    // No jump follows the last text, as it would wrap round to the name; the form stays on the
    // phone field.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        type(form, typed[i]);
        if (i + 1 < typed.size()) form->onJumpBtnClick();
    }
    form->onOkBtnClick();
    // A field that holds only its prompt counts as empty. The missing district raises no
    // complaint, and nothing is sent.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"请输入详细地址"});
    EXPECT_FALSE(form->isSubmitting());

    KRMessageBox::clearShown();
    for (int i = 0; i < 5; ++i) form->onJumpBtnClick();  // phone -> name -> ... -> address
    ASSERT_EQ(form->getFieldIndex(), 4);
    type(form, " 人民路1号 ");
    form->onOkBtnClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Round/postInfo") >= 3; }));
    nettest::LocalServer::settle();
    const auto posts = forms("Round/postInfo");
    // Draw 14 is posted too although it already has an address; draw 12 is left out because it is
    // not physical.
    ASSERT_EQ(posts.size(), 3u) << "every physical prize the server lists";
    EXPECT_EQ(boxTexts().front(), "提交成功，我们会在7日内将礼品寄到您所填写的送货地址上，请注意查收！感谢您对我们游戏的关爱");
    std::vector<std::string> ids;
    for (const auto& post : posts) {
        ids.push_back(post.at("id"));
        EXPECT_EQ(post.at("name"), "王小明");
        EXPECT_EQ(post.at("phone"), "13800001111");
        // The parts are joined with underscores, so the empty district leaves two in a row. The
        // blanks typed around the address are gone.
        EXPECT_EQ(post.at("addr"), "上海_上海__人民路1号");
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"11", "13", "14"}));
    EXPECT_EQ(local.player(uid)["draws"][0]["addrinfo"].asInt(), 1);
    EXPECT_EQ(local.player(uid)["draws"][2]["addrinfo"].asInt(), 1);
    // Kept enciphered: the stored value reads back, and holds no plain text.
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey("dial_phone", "");
    EXPECT_EQ(stored.find("13800001111"), std::string::npos);
    EXPECT_EQ(sealedtext::unseal(stored), "13800001111");
}

TEST_F(LotteryScreenTest, AnEmptyDistrictAndPostalCodeAreAcceptedAndBlanksAreNot) {
    struct Case {
        std::vector<std::string> typed;
        std::string box;  // "" when accepted
    };
    const Case cases[] = {
        {{"韩梅梅", "江苏", "南京", "", "中山路2号", "", "13700003333"}, ""},
        {{"   ", "江苏", "南京", "", "中山路2号", "", "13700003333"}, "请输入姓名"},
        {{"韩梅梅", "江苏", " ", "", "中山路2号", "", "13700003333"}, "请输入城市"},
        {{"韩梅梅", "江苏", "南京", "", "中山路2号", "", ""}, "请输入手机号码"},
    };
    DialGameView* screen = open();
    screen->removeRuleView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + c.box);
        // An accepted form is stored and would prefill the next one, so the fields are emptied
        // before each case.
        for (const auto& field : DialAddressPanel::kFieldTable) engine::UserDefault::getInstance()->setStringForKey(field.key, "");
        screen->showAddrsssPanel();
        auto* form = dynamic_cast<DialAddressPanel*>(screen->getAddressPanel());
        KRMessageBox::clearShown();
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            type(form, c.typed[i]);
            if (i + 1 < c.typed.size()) form->onJumpBtnClick();
        }
        form->onOkBtnClick();
        // Read straight after the button, before the server's answer can end the submission.
        EXPECT_EQ(form->isSubmitting(), c.box.empty());
        EXPECT_EQ(boxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        screen->removeAddressPanel();
        nettest::LocalServer::settle();
    }
}

TEST_F(LotteryScreenTest, ACorrectedPhoneIsTheOneSentAndTheFormPrefillsFromTheStore) {
    giveOnServer(0, {{21, 1, 1}});
    DialGameView* screen = open();
    screen->removeRuleView();
    for (const char* phone : {"13800001111", "13900002222"}) {
        SCOPED_TRACE(phone);
        // Marks the draw as having no address again, so that each round starts from the same state
        // on the server.
        local.server().editState([&](korvath::server::ServerState& state) { (*state.player(uid))["draws"][0]["addrinfo"] = 0; });
        screen->showAddrsssPanel();
        auto* form = dynamic_cast<DialAddressPanel*>(screen->getAddressPanel());
        if (std::string(phone) == "13800001111") {
            // Six texts with a jump after each lead from the name to the phone field, the last of
            // the seven.
            for (const char* text : {"李雷", "北京", "北京", "", "长安街1号", "100000"}) {
                type(form, text);
                form->onJumpBtnClick();
            }
            type(form, phone);
        } else {
            EXPECT_EQ(form->getTextField()->getText(), "姓名：李雷") << "prefilled";
            for (int i = 0; i < 6; ++i) form->onJumpBtnClick();
            // Replaces the whole text, prompt included. The type helper appends, which would put
            // the new number behind the prefilled one.
            form->getTextField()->setText(std::string("手机：") + phone);
        }
        // Earlier posts stay in the server's record, so the wait is for one more than there were.
        const int before = sent("Round/postInfo");
        form->onOkBtnClick();
        ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Round/postInfo") > before; }));
        nettest::LocalServer::settle();
        EXPECT_EQ(forms("Round/postInfo").back().at("phone"), phone);
        screen->removeAddressPanel();
        KRMessageBox::clearShown();
    }
}

TEST_F(LotteryScreenTest, TheProofIsCheckedWithTheTimeThatSignedTheDrawNotALaterOne) {
    giveOnServer(1, {});
    DialGameView* screen = open();
    screen->removeRuleView();
    Dial* dial = screen->getDial();
    dial->onStartClick();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return dial->getWonRecord() != nullptr; }));
    // The time the wheel keeps for the proof is the one sent with the draw request.
    EXPECT_EQ(std::to_string(Dial::drawTime()), forms("Round/round").back().at("time"));
    // Four seconds cover the spin, the swing back and the half second before the win panel, which
    // is then removed.
    app.advance(4);
    screen->removeCongraPanel();
    nettest::LocalServer::settle();
    // A later lottery time (the winners list's, say) moves the model's time on.
    DialModel::GetInstance()->m_iServerTime = Dial::drawTime() + 7;
    Json::Value reply(Json::objectValue);
    reply["status"] = 1;
    reply["logid"] = 99;
    reply["prize"] = 8;
    // Signed with the time of the draw, while the model's time is already 7 ahead. A check against
    // the model's time would refuse this reply and leave no record.
    reply["token"] = Dial::drawProof(99, 8, Dial::drawTime());
    dial->onStartClick();
    dial->getPrizeCallback(reply);
    ASSERT_NE(dial->getWonRecord(), nullptr);
    EXPECT_EQ(dial->getWonRecord()->id, 99);
    nettest::LocalServer::settle();
}

TEST_F(LotteryScreenTest, ADrawConfirmedAfterTheScreenClosedIsStillPaid) {
    giveOnServer(1, {});
    DialGameView* screen = open();
    screen->removeRuleView();
    profile->SetSilver(0);
    const int crates = profile->getSupplyCrate();
    screen->getDial()->onStartClick();
    // Closes the screen straight after the tap, so the draw has to be paid without a wheel or
    // panel to show it.
    DialGameView::DestroyInstance();
    ASSERT_TRUE(nettest::LocalServer::pumpUntil([&] { return sent("Round/round") == 1; }));
    nettest::LocalServer::settle();
    // The server picks the prize, so it is read from the server's record and the expected payout
    // is worked out from it.
    const Json::Value draws = local.player(uid)["draws"];
    ASSERT_EQ(draws.size(), 1u);
    const int prize = draws[0]["prize"].asInt();
    // Prizes 1 to 3 are sent by post and would leave nothing to check in the profile.
    ASSERT_GT(prize, 3) << "the server's seeded draw is a prize paid in the game";
    const int amount = DialModel::GetInstance()->getPrizeVOByID(prize)->amount;
    SCOPED_TRACE(prize);
    // One of the three payouts must show: silver for 6 and 8, ten crates for 7, or a single gold
    // request for 4 and 5. The others must stay at zero.
    EXPECT_EQ(profile->getSilver(), prize == 6 || prize == 8 ? static_cast<unsigned>(amount) : 0u);
    EXPECT_EQ(profile->getSupplyCrate() - crates, prize == 7 ? 10 : 0);
    EXPECT_EQ(sent("Money/index"), prize == 4 || prize == 5 ? 1 : 0);
}

}  // namespace
