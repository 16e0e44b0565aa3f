// The title: settings saved on close, the mutes the town starts with, one scene change per tap,
// the back key, the contact box, and a registration reply that finds its scene gone.
#include "TitleTownFixture.h"

#include "app/CSound.h"
#include "engine/ControlSwitch.h"
#include "engine/EditBox.h"
#include "net/MsgReqRes.h"
#include "view/scene/LoginScene.h"
#include "view/scene/MyDialog.h"
#include "view/scene/TouchLayer.h"
#include "view/scene/TownScene.h"
#include "support/LogCapture.h"
#include "vo/ConfigData.h"

namespace {

using titletown::TitleTownFixture;

// Drives the login scene with taps, typed text and a clock the tests move by hand, then reads the
// result back from the running scene, ConfigData, CSound and the recorded requests. The profile is
// a singleton that scene and test share, so a test sets it first and builds the scene afterwards.
// Most tests start from returningTitle; those about the nickname panel or the stars run the scene
// on an untouched profile and wait out the animation themselves.
class LoginSceneTest : public TitleTownFixture {
protected:
    // A returning player's title, past its animation.
    LoginScene* returningTitle() {
        // The profile is filled before the scene is built, so the title comes up for a known
        // player, without the nickname panel.
        ConfigData* profile = ConfigData::GetInstance();
        profile->SetIsFirstFalse();
        profile->SetNickName("tester");
        run(LoginScene::scene());
        app.advance(2.7);
        return running<LoginScene>();
    }
    // Null means either that no panel is up or that the tag holds no switch, so the first use
    // after opening the panel is asserted.
    engine::ControlSwitch* settingSwitch(LoginScene* title, int tag) const {
        MyDialog* panel = title->currentPanel();
        return panel ? dynamic_cast<engine::ControlSwitch*>(panel->getChildByTag(tag)) : nullptr;
    }
};

}  // namespace

TEST_F(LoginSceneTest, SettingsStartAtTheSavedStatesAndCloseSavesThem) {
    ConfigData* profile = ConfigData::GetInstance();
    // The states are numbered as the checks below show: 1 music, 2 sound, 3 blood. With 2 off, the
    // panel must open with on, off, on.
    profile->setSystemStatefalse(2);
    LoginScene* title = returningTitle();
    ASSERT_NE(title, nullptr);
    tapOn(app.findByPicture("LoginUI/set"));
    ASSERT_NE(title->currentPanel(), nullptr);
    app.advance(0.35);
    EXPECT_FALSE(title->isPanelMoving());
    ASSERT_NE(settingSwitch(title, LoginScene::kMusicSwitchTag), nullptr);
    EXPECT_TRUE(settingSwitch(title, LoginScene::kMusicSwitchTag)->isOn());
    EXPECT_FALSE(settingSwitch(title, LoginScene::kSoundSwitchTag)->isOn());
    EXPECT_TRUE(settingSwitch(title, LoginScene::kBloodSwitchTag)->isOn());
    auto* tap = dynamic_cast<TouchLayer*>(title->getChildByTag(LoginScene::kTouchLayerTag));
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->isEnabled()) << "the tap layer rests while the panel is up";

    // A switch works at once: the profile and the mute change on the tap, before the panel is
    // closed.
    tapOn(settingSwitch(title, LoginScene::kMusicSwitchTag));
    EXPECT_FALSE(profile->getSystemState(1));
    EXPECT_TRUE(CSound::GetInstance()->IsMuteMusic());
    tapOn(settingSwitch(title, LoginScene::kBloodSwitchTag));
    EXPECT_FALSE(profile->getSystemState(3));

    tapOn(app.findByPicture("CommonUI/closenew"));
    EXPECT_TRUE(title->isPanelMoving()) << "the panel slides out";
    // Memory is put back to true and the file is then read again, so the false values expected
    // below can come only from what closing saved.
    profile->setSystemStatetrue(1);
    profile->setSystemStatetrue(3);
    profile->InitConfig();
    EXPECT_FALSE(profile->getSystemState(1)) << "closing saved the switches";
    EXPECT_FALSE(profile->getSystemState(2));
    EXPECT_FALSE(profile->getSystemState(3));
    app.advance(0.8);
    EXPECT_EQ(title->currentPanel(), nullptr);
    EXPECT_TRUE(tap->isEnabled());
}

// The saved mute is not applied while the title is up; the tap that leaves for the town applies
// it, so the town's music starts already silenced.
TEST_F(LoginSceneTest, MutesFromTheProfileComeBeforeTheTown) {
    ConfigData* profile = ConfigData::GetInstance();
    profile->setSystemStatefalse(1);
    LoginScene* title = returningTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(CSound::GetInstance()->IsMuteMusic());
    app.tap({512, 560});
    EXPECT_TRUE(CSound::GetInstance()->IsMuteMusic());
    EXPECT_FALSE(CSound::GetInstance()->IsMuteSound());
    app.advance(0.55);
    ASSERT_NE(running<TownScene>(), nullptr);
    // A muted CSound still notes the track's name, although nothing plays.
    EXPECT_EQ(CSound::GetInstance()->currentMusicName(), TownScene::kMusic) << "remembered while muted";
    EXPECT_FALSE(CSound::GetInstance()->IsPlayingBackMusic());
}

TEST_F(LoginSceneTest, ASecondTapStartsNoSecondChange) {
    // The capture starts before the title, so a town built by any of the three taps is counted.
    testsupport::LogCapture log;
    returningTitle();
    app.tap({512, 560});
    // This tap falls within the running scene change; the one after the wait lands in the town
    // itself.
    app.tap({300, 560});
    app.advance(0.6);
    app.tap({300, 560});
    ASSERT_NE(running<TownScene>(), nullptr);
    EXPECT_EQ(log.count("TownScene::init"), 1);
    EXPECT_EQ(requestsInFlight(), 1u) << "one town, one game-info report";
}

TEST_F(LoginSceneTest, TheBackKeyOnlyAsksForTheExitDialog) {
    LoginScene* title = returningTitle();
    app.keyBack();
    EXPECT_EQ(hostCalls["showCloseDialog"], 1);
    EXPECT_EQ(running<LoginScene>(), title);
    EXPECT_FALSE(app.director().isInTransition());
}

TEST_F(LoginSceneTest, TheContactBoxPausesTheTapLayerUntilItsOk) {
    LoginScene* title = returningTitle();
    tapOn(app.findByPicture("LoginUI/contect"));
    ASSERT_NE(title->contactBox(), nullptr);
    // The same spot is tapped again after the box's OK and then leads to the town, which shows
    // that the open box was what held it back.
    app.tap({512, 600});
    EXPECT_EQ(running<LoginScene>(), title);
    EXPECT_FALSE(app.director().isInTransition()) << "no change while the box is open";
    engine::Node* ok = title->contactBox()->getChildByTag(LoginScene::kContactMenuTag)->getChildren().front().get();
    tapOn(ok);
    EXPECT_EQ(title->contactBox(), nullptr);
    app.tap({512, 600});
    app.advance(0.55);
    EXPECT_NE(running<TownScene>(), nullptr);
}

TEST_F(LoginSceneTest, AReplyForATitleThatIsGoneChangesNothing) {
    run(LoginScene::scene());
    app.advance(2.9);
    auto* box = dynamic_cast<engine::EditBox*>(app.findByTagPath("20/3"));
    ASSERT_NE(box, nullptr);
    tapOn(box);
    app.typeText("tester");
    tapOn(app.findByPicture("LoginUI/SureBtn"));
    // The request has to be on its way before the scene is replaced; otherwise there would be no
    // reply left to outlive its title.
    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    run(TownScene::scene());
    app.step(2);
    // A full success reply: were it still handled, the uid would become 77 and the player would no
    // longer be new.
    ASSERT_TRUE(services.respond(200, R"({"status":1,"info":{"uid":77,"gold":5}})"));
    EXPECT_EQ(ConfigData::GetInstance()->getUID(), 0u);
    EXPECT_TRUE(ConfigData::GetInstance()->GetIsNewPlayer());
}

TEST_F(LoginSceneTest, TheStarsTwinkleSixteenTimesThenGo) {
    run(LoginScene::scene());
    engine::Node* title = app.findByPicture("LoginUI/GameName");
    ASSERT_NE(title, nullptr);
    // A removed star counts like a hidden one, so the table's third column tells them apart: at
    // 2.65 the stars are there but hidden, at 2.9 they are gone.
    auto visibleStars = [title] {
        int n = 0;
        for (int tag = 1; tag <= LoginScene::kStarCount; ++tag) {
            engine::Node* star = title->getChildByTag(tag);
            n += star && star->isVisible();
        }
        return n;
    };
    struct Case {
        double at;  // seconds after the title's start
        int visible;
        bool present;
    };
    double now = 0;
    for (const Case& c : {Case{1.7, 0, true}, Case{1.9, LoginScene::kStarCount, true},
                          Case{2.5, LoginScene::kStarCount, true}, Case{2.65, 0, true}, Case{2.9, 0, false}}) {
        SCOPED_TRACE(c.at);
        // Times in the table are absolute while the clock moves by steps, so the second case
        // advances 1.9 - 1.7 = 0.2 seconds.
        app.advance(c.at - now);
        now = c.at;
        EXPECT_EQ(visibleStars(), c.visible);
        EXPECT_EQ(title->getChildByTag(1) != nullptr, c.present);
    }
}

TEST_F(LoginSceneTest, TheNicknameBoxTakesNoMoreThanANameMayHold) {
    // The limit is 12 bytes, cut at whole characters. Six 3-byte characters keep four, exactly 12
    // bytes; "ab" and four of them would be 14, so three stay, 2 + 9 = 11, as the next would not
    // fit.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"abcdefghijklmnopqrstuvwxyz", "abcdefghijkl"}, {"战狼王爱青木", "战狼王爱"}, {"ab战狼王爱", "ab战狼王"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        run(LoginScene::scene());
        app.advance(2.9);
        auto* box = dynamic_cast<engine::EditBox*>(app.findByTagPath("20/3"));
        ASSERT_NE(box, nullptr);
        tapOn(box);
        app.typeText(c.typed);
        EXPECT_EQ(box->getText(), c.kept);
    }
}
