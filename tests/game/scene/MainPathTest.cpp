// The main path headless against the local server in this process: boot, one logo-video request,
// the title, registering "tester", the town, back to the title as a returning player, and the
// town again. The exact request body is checked on a recording transport.
#include "TitleTownFixture.h"

#include "game/net/LocalServer.h"

#include "app/GameSettings.h"
#include "engine/Analytics.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MainThread.h"
#include "net/CMyUtils.h"
#include "net/HostEntry.h"
#include "net/MsgReqRes.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/scene/LoginScene.h"
#include "view/scene/PatchScene.h"
#include "view/scene/TownScene.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

using titletown::TitleTownFixture;

// The host's notice hands this id to the game, and the expected bodies and tokens are built from
// it again, so both sides must use the same constant.
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef01234567";

// Plays the game from boot through registration to the town, using the same taps and host notices
// a player's device would give. The helpers are steps of one path and rely on their order:
// bootToTitle, waitForNameStep, typeName, and tapToTown once the panel has gone. Tests with a
// LocalServer get real replies and wait with stepUntil; the others hold the request on the
// recording transport and answer it themselves with services.respond.
class MainPathTest : public TitleTownFixture {
protected:
    MainPathTest() : TitleTownFixture({1024, 768}, false) {}

    // Boot to the title: the video is asked for once, the host answers with the device id.
    void bootToTitle() {
        // The first 0.1 seconds cover the tick that asks for the video. The further second shows
        // that the request is not repeated and that time alone does not lead on; the notice then
        // carries the device id and starts the change to the title.
        launch();
        ASSERT_NE(running<PatchScene>(), nullptr);
        app.advance(0.1);
        EXPECT_EQ(hostCalls["playVideo"], 1);
        app.advance(1);
        EXPECT_EQ(hostCalls["playVideo"], 1) << "the video is asked for once";
        EXPECT_NE(running<PatchScene>(), nullptr) << "only the host's notice leads on";
        HostEntry::logoVideoComplete(kDevice);
        app.advance(0.55);
        ASSERT_NE(running<LoginScene>(), nullptr);
        EXPECT_EQ(running<LoginScene>()->getTag(), LoginScene::kSceneTag);
    }
    // The title animation and the panel's slide.
    void waitForNameStep() { app.advance(2.9); }
    // Looked up anew on each call, because the box is removed and made again during a
    // registration; a kept pointer could outlive it. Null means that no edit box is up.
    engine::EditBox* editBox() const { return dynamic_cast<engine::EditBox*>(app.findByTagPath("20/3")); }
    // The tap on the box gives it the focus that typeText needs, and the tap on the OK picture
    // submits. The box must exist, so callers wait for the name step first.
    void typeName(const std::string& name) {
        tapOn(editBox());
        app.typeText(name);
        tapOn(app.findByPicture("LoginUI/SureBtn"));
    }
    // Runs frames until the real server's replies have come and `done` holds.
    bool stepUntil(const std::function<bool()>& done) {
        // The deadline is real time, since the server's replies do not follow the test's clock.
        // The condition is tested before the deadline, so a state that already holds returns true
        // without running a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits up to 20 real milliseconds for a reply before the next frame, which keeps the
            // loop from spinning through frames while the server is still working.
            engine::HttpClient::getInstance().waitForReplies(1, std::chrono::milliseconds(20));
            app.step();
        }
        return true;
    }
    // The prompt is checked before the tap, so a title that is not yet ready fails here and not as
    // a missing town later.
    void tapToTown() {
        ASSERT_NE(app.findByTagPath("20/15"), nullptr) << "the tap prompt shows";
        app.tap({512, 560});
        app.advance(0.55);
        ASSERT_NE(running<TownScene>(), nullptr);
    }
    // at() throws for a request that has not been sent, so callers wait for the transfer first.
    std::string sentBody(std::size_t index) const {
        const engine::HttpTransfer sent = services.http().transfers().at(index);
        return {sent.body.begin(), sent.body.end()};
    }
    // The digest runs over the name, device, system and key joined without separators. The name
    // goes in as typed, not as encoded for the body.
    std::string token(const std::string& name) const {
        return CMyUtils::md5hashfile(name + kDevice + "android" + MsgReqRes::GetInstance()->GetKey());
    }
};

}  // namespace

TEST_F(MainPathTest, RegistersANewPlayerAndComesBackAsAReturningOne) {
    // The server is up before the boot, so every request on the path finds it.
    nettest::LocalServer local;
    bootToTitle();
    waitForNameStep();
    ASSERT_NE(editBox(), nullptr);
    EXPECT_TRUE(editBox()->isVisibleInHierarchy());
    typeName("tester");
    EXPECT_EQ(editBox()->getText(), "") << "emptied when the request left";

    ConfigData* profile = ConfigData::GetInstance();
    ASSERT_TRUE(stepUntil([profile] { return !profile->GetIsNewPlayer(); })) << "the server took the token";
    EXPECT_EQ(profile->GetName(), "tester");
    ASSERT_NE(profile->getUID(), 0u);
    // The server's own record is compared with the profile, so a reply that was merely shown but
    // not stored would fail.
    const Json::Value player = local.player(profile->getUID());
    EXPECT_EQ(player["nickname"].asString(), "tester");
    EXPECT_EQ(profile->getGold(), player["gold"].asUInt());
    EXPECT_EQ(editBox(), nullptr);
    // The analytics account follows the new player.
    const std::vector<engine::AnalyticsEvent> account = {
        {"TDCCAccount.setAccount", {{"accountId", std::to_string(profile->getUID())}}},
        {"TDCCAccount.setAccountType", {{"type", "1"}}},
        {"TDCCAccount.setAccountName", {{"name", "tester"}}},
        {"TDCCAccount.setLevel", {{"level", "0"}}},
        {"TDCCAccount.setGender", {{"gender", "0"}}},
    };
    // The five events must stand next to each other in this order; other events may come before or
    // after them.
    const auto& events = services.analytics().events();
    EXPECT_NE(std::search(events.begin(), events.end(), account.begin(), account.end()), events.end());
    // The saved file holds what the reply set.
    const uint32_t uid = profile->getUID();
    // Memory is overwritten with wrong values and the file read again, so the uid and name that
    // come back can only be the saved ones. The uid was copied beforehand because this line
    // destroys it.
    profile->setUID(0);
    profile->SetNickName("other");
    profile->InitConfig();
    EXPECT_EQ(profile->getUID(), uid);
    EXPECT_EQ(profile->GetName(), "tester");
    EXPECT_FALSE(profile->GetIsNewPlayer());

    // Gives the nickname panel time to leave before the tap prompt is looked for.
    app.advance(0.35);
    tapToTown();
    nettest::LocalServer::settle();
    app.step();
    // A new player first sees the opening story; taps play it to its end.
    for (int tap = 0; tap < 20 && running<TownScene>()->getChildByTag(TownScene::kEntryStoryTag); ++tap)
        app.tap({512, 600});
    ASSERT_EQ(running<TownScene>()->getChildByTag(TownScene::kEntryStoryTag), nullptr);
    // Then the town's first lesson holds the town: the way back to the title is not taken.
    ASSERT_NE(CTeachingMgr::instance()->GetTownOverlay(), nullptr);
    // The button is tapped and a full change's time is waited out, so a change that had started
    // would have reached the title by the check below.
    tapOn(app.findByPicture("warselect/backTownBtn"));
    app.advance(0.55);
    ASSERT_NE(running<TownScene>(), nullptr);
    // Once the tutorial is behind the player, the town they come back to lets them leave.
    CTeachingData::instance()->GotoTownSceneStep(11);
    // The tutorial step is set first and a new town is then built, so that it comes up under that
    // step and not with the lesson already on screen.
    app.director().replaceScene(TownScene::scene());
    app.step(2);
    nettest::LocalServer::settle();
    app.step();

    tapOn(app.findByPicture("warselect/backTownBtn"));
    app.advance(0.55);
    ASSERT_NE(running<LoginScene>(), nullptr);
    waitForNameStep();
    EXPECT_EQ(editBox(), nullptr) << "a returning player gets no nickname panel";
    EXPECT_EQ(running<LoginScene>()->currentPanel(), nullptr);
    // The plate has no tag to ask for, so the title's direct children are searched for a label
    // with the nickname as its text.
    bool plate = false;
    for (const auto& child : running<LoginScene>()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) plate = plate || label->getString() == "tester";
    }
    EXPECT_TRUE(plate) << "the name plate shows the saved nickname";
    tapToTown();
    // The record keeps boxes that were closed again, so an empty one covers the whole path.
    EXPECT_TRUE(KRMessageBox::shown().empty()) << "no request failed on the way";
}

TEST_F(MainPathTest, TheServerStoresANameWithFormCharactersAsTyped) {
    nettest::LocalServer local;
    bootToTitle();
    waitForNameStep();
    // Both characters have a meaning in a form body: unencoded, the name would end at "a" and
    // "b=c" would be read as a field of its own.
    typeName("a&b=c");
    ConfigData* profile = ConfigData::GetInstance();
    ASSERT_TRUE(stepUntil([profile] { return !profile->GetIsNewPlayer(); }));
    EXPECT_EQ(local.player(profile->getUID())["nickname"].asString(), "a&b=c");
    EXPECT_EQ(profile->GetName(), "a&b=c");
}

TEST_F(MainPathTest, TheBodyEncodesTheNameAndTheTokenTakesItAsTyped) {
    bootToTitle();
    waitForNameStep();
    typeName("a&b=c");
    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    const engine::HttpTransfer sent = services.http().transfers().at(0);
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    std::string url = GameSettings::get(Setting::GameServerBaseUrl) + "User/newgame/";
    // Takes the address by reference and rewrites it in place, so the expected address goes
    // through the same step as the sent one.
    MsgReqRes::RedefineURL(url);
    EXPECT_EQ(sent.url, url);
    // One name in two forms: the body carries a%26b%3Dc, while the digest is taken over a&b=c.
    EXPECT_EQ(sentBody(0), std::string("nickname=a%26b%3Dc&mac=") + kDevice + "&os=android&token=" + token("a&b=c"));
}

TEST_F(MainPathTest, AHostsDeviceIdIsEncodedInTheBodyAndTakenAsGivenByTheToken) {
    bootToTitle();
    const std::string device = "ab&uid=7";
    // A second notice while the title is up replaces the device id from the boot. It starts no
    // scene change, and the registration that follows uses the new id.
    HostEntry::logoVideoComplete(device);  // the host's id, whatever it holds
    waitForNameStep();
    typeName("tester");
    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    // The token helper is bound to kDevice, so the digest for this id is put together here from
    // the same four parts.
    const std::string expectedToken =
        CMyUtils::md5hashfile("tester" + device + "android" + MsgReqRes::GetInstance()->GetKey());
    EXPECT_EQ(sentBody(0), "nickname=tester&mac=ab%26uid%3D7&os=android&token=" + expectedToken);
}

TEST_F(MainPathTest, ASecondNameWhileTheFirstRegistrationIsOnItsWayIsNotSent) {
    bootToTitle();
    waitForNameStep();
    typeName("alpha");
    // The first registration stays unanswered from here to the reply below, and all the taps
    // between fall into that gap.
    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    // The edit box is empty now: OK, the short-name box, its OK, and a second name.
    tapOn(app.findByPicture("LoginUI/SureBtn"));
    // The box and the edit box are used only if they are there. Whichever way the second name is
    // stopped, the counts at the end decide: one transfer, and the profile belongs to "alpha".
    if (KRMessageBox::getInstance()) tapOn(KRMessageBox::getInstance()->getMenu()->getChildren().front().get());
    if (editBox()) typeName("bravo");
    ASSERT_TRUE(services.respond(200, R"({"status":1,"info":{"uid":1001,"gold":5}})"));
    app.advance(0.1);
    EXPECT_EQ(services.http().transfers().size(), 1u) << "one registration, no orphan account";
    EXPECT_EQ(ConfigData::GetInstance()->getUID(), 1001u);
    EXPECT_EQ(ConfigData::GetInstance()->GetName(), "alpha");
}

TEST_F(MainPathTest, ALostRegistrationLetsTheNameBeSentAgain) {
    bootToTitle();
    waitForNameStep();
    typeName("alpha");
    // A server error without a body. The boxes it raises are closed one after another, and the
    // edit box must then be there for the same name.
    ASSERT_TRUE(services.respond(500, ""));
    app.advance(0.1);
    while (KRMessageBox::getInstance()) tapOn(KRMessageBox::getInstance()->getMenu()->getChildren().front().get());
    ASSERT_NE(editBox(), nullptr);
    typeName("alpha");
    ASSERT_TRUE(services.respond(200, R"({"status":1,"info":{"uid":1002,"gold":5}})"));
    app.advance(0.1);
    // Two transfers: the lost one and its repeat, with nothing resent in between.
    EXPECT_EQ(services.http().transfers().size(), 2u);
    EXPECT_EQ(ConfigData::GetInstance()->getUID(), 1002u);
}

TEST_F(MainPathTest, ARefusalKeepsThePanelAndItsOkBringsAnEmptyEditBox) {
    struct Case {
        const char* reply;
        const char* shown;
    };
    bootToTitle();
    waitForNameStep();
    std::size_t answered = 0;
    // A refusal with a text shows that text. A refusal with an empty text falls back to the
    // general one, and so does a success without a uid, since no player can be set up from it.
    for (const Case& c : {Case{R"({"status":0,"info":"昵称已存在"})", "昵称已存在"},
                          Case{R"({"status":0,"info":""})", "注册失败，请稍后再试"},
                          Case{R"({"status":1,"info":{"gold":5}})", "注册失败，请稍后再试"}}) {
        SCOPED_TRACE(c.reply);
        // The record is emptied for each case, so that exactly one box belongs to the reply under
        // test.
        KRMessageBox::clearShown();
        ASSERT_NE(editBox(), nullptr);
        typeName("tester");
        ASSERT_TRUE(services.respond(200, c.reply));
        ++answered;
        ASSERT_EQ(KRMessageBox::shown().size(), 1u);
        EXPECT_EQ(KRMessageBox::shown()[0].kind, MSG_TYPE_LOGIN_TIP);
        EXPECT_EQ(KRMessageBox::shown()[0].text, c.shown);
        EXPECT_EQ(editBox(), nullptr) << "the edit box goes while the box shows";
        EXPECT_TRUE(ConfigData::GetInstance()->GetIsNewPlayer());
        ASSERT_NE(KRMessageBox::getInstance(), nullptr);
        // The OK is the menu's first child; tapping it closes the box and brings back the edit box
        // that the next case types into.
        tapOn(KRMessageBox::getInstance()->getMenu()->getChildren().front().get());
        ASSERT_NE(editBox(), nullptr);
        EXPECT_EQ(editBox()->getText(), "");
        EXPECT_TRUE(editBox()->isVisibleInHierarchy());
    }
    // Each round sends exactly one request, so three replies stand against three transfers.
    EXPECT_EQ(services.http().transfers().size(), answered);
}
