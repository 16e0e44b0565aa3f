// The town: its buttons by the player's progress, its digits and notifications, the war start with
// the first war's comic, the return routes and the back key.
#include "TitleTownFixture.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/GameTimeModel.h"
#include "net/TimeLayer.h"
#include "view/scene/LoginScene.h"
#include "view/scene/TownScene.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/BaseEffect.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/CommonDialog.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/NumberSprite.h"
#include "vo/ConfigData.h"

#include <string>

namespace {

using titletown::TitleTownFixture;

// Raises the open level and never lowers it: asking for 13 when 21 is already open changes
// nothing. Tests that walk through several levels have to keep this in mind.
void openLevels(int open) {
    ConfigData* profile = ConfigData::GetInstance();
    while (profile->GetCurChapterOpen() < open) profile->AddCurChapterOpen();
}

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance().postNotification(name, object);
}

class TownSceneTest : public TitleTownFixture {
protected:
    using TitleTownFixture::TitleTownFixture;
    // A second call replaces the running town with a new one, so pointers to the earlier town or
    // its nodes should not be used afterwards.
    TownScene* enterTown() {
        run(TownScene::scene());
        return running<TownScene>();
    }
    // The town's buttons are spread over three menus in two parents, which must be switched
    // together. The result is the state of the menu in the UI layer; the other two are expected to
    // agree. A missing menu fails the test and reads as disabled instead of being dereferenced.
    bool menusEnabled(TownScene* town) const {
        auto* menu = dynamic_cast<engine::Menu*>(town->uiLayer()->getChildByTag(TownScene::kTownMenuTag));
        auto* buildings = dynamic_cast<engine::Menu*>(town->townMap()->getChildByTag(TownScene::kBuildingsMenuTag));
        auto* plates = dynamic_cast<engine::Menu*>(town->townMap()->getChildByTag(TownScene::kPlatesMenuTag));
        EXPECT_TRUE(menu && buildings && plates);
        const bool on = menu && menu->isEnabled();
        EXPECT_EQ(on, buildings && buildings->isEnabled());
        EXPECT_EQ(on, plates && plates->isEnabled());
        return on;
    }
    // Gives the number of digit sprites in the row, not the amount: 12345 reads as "5" and 7 as
    // "1". Without a row under that tag the result is "none".
    std::string digits(TownScene* town, int tag) const {
        auto* row = dynamic_cast<NumberSprite*>(town->uiLayer()->getChildByTag(tag));
        return row ? std::to_string(row->getChildrenCount()) : "none";
    }
};

// The button's picture sits in its menu item, beside the sparkle.
bool hasSparkle(const engine::Node* picture) {
    for (const auto& child : picture->getParent()->getChildren()) {
        if (dynamic_cast<BaseEffect*>(child.get())) return true;
    }
    return false;
}

class WideTownTest : public TownSceneTest {
protected:
    WideTownTest() : TownSceneTest(engine::Size{1136, 640}) {}
};

}  // namespace

TEST_F(TownSceneTest, ButtonsAndBuildingsFollowTheCampaign) {
    struct Case {
        int open;
        bool rush;
        bool endless;
        const char* barracks;
    };
    // The cases go upwards because openLevels can only raise the level within one test. Each one
    // sits where a button or the barracks picture changes, except 36, which checks that nothing
    // changes after 21.
    const Case cases[] = {
        {1, false, false, "townUI/bingying"},
        {11, true, false, "townUI/bingying2"},
        {21, true, true, "townUI/bingying3"},
        {36, true, true, "townUI/bingying3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        openLevels(c.open);
        enterTown();
        engine::Node* rush = app.findByPicture("townUI/RushIcon");
        engine::Node* endless = app.findByPicture("townUI/EndlessIcoin");
        EXPECT_EQ(rush != nullptr, c.rush);
        EXPECT_EQ(endless != nullptr, c.endless);
        // The order on screen can be compared only when both icons exist, which in these cases
        // means from level 21 on.
        if (rush && endless) {
            EXPECT_LT(testsupport::HeadlessApp::worldCenter(endless).x, testsupport::HeadlessApp::worldCenter(rush).x);
        }
        EXPECT_NE(app.findByPicture(c.barracks), nullptr);
        EXPECT_NE(app.findByPicture("townUI/start"), nullptr);
        EXPECT_NE(app.findByPicture("townUI/damen"), nullptr);
    }
}

TEST_F(TownSceneTest, FirstPurchaseAndInvitationIconsComeAndGo) {
    ConfigData* profile = ConfigData::GetInstance();
    enterTown();
    engine::Node* first = app.findByPicture("townUI/shouChongBtn");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(hasSparkle(first)) << "the first-purchase sparkle";
    ASSERT_NE(app.findByPicture("townUI/awards/icon"), nullptr);
    // These two notices take the buttons out of the town that is already running; the profile is
    // not touched until later.
    post("removeInvitedAwardsBtn");
    post("removeShouChongBtn");
    EXPECT_EQ(app.findByPicture("townUI/awards/icon"), nullptr);
    EXPECT_EQ(app.findByPicture("townUI/shouChongBtn"), nullptr);

    // The second half sets the profile and then enters a new town, so it checks what the town
    // decides while it is being built. Four flags stand for the claimed tiers, and the icon has to
    // stay until the last one is set.
    profile->setFirstPayGot(true);
    profile->setbLingQuBtnOpen(true);
    profile->setbLingQuBtn1Open(true);
    profile->setbLingQuBtn2Open(true);
    profile->setbLingQuBtn3Open(true);
    enterTown();
    EXPECT_EQ(app.findByPicture("townUI/shouChongBtn"), nullptr);
    EXPECT_NE(app.findByPicture("townUI/awards/icon"), nullptr) << "one tier left to claim";
    profile->setbLingQuBtn4Open(true);
    enterTown();
    EXPECT_EQ(app.findByPicture("townUI/awards/icon"), nullptr);
}

TEST_F(TownSceneTest, TheLampShowsOnlyOnWindowsWiderThan1024) {
    launch();
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->townMap()->getChildByTag(26), nullptr);
    // The neighbouring tags are checked too, so that a map without its effects could not pass as a
    // map that only lacks the lamp.
    for (int tag = 27; tag <= 34; ++tag) EXPECT_NE(town->townMap()->getChildByTag(tag), nullptr) << tag;
}

TEST_F(WideTownTest, TheLampShowsOnlyOnWindowsWiderThan1024) {
    launch();
    TownScene* town = enterTown();
    ASSERT_NE(town, nullptr);
    EXPECT_GT(app.director().getWinSize().width, 1024);
    EXPECT_NE(town->townMap()->getChildByTag(26), nullptr);
}

TEST_F(TownSceneTest, TheHonourCountStandsClearOfItsPlate) {
    ConfigData::GetInstance()->AddHonor(500);
    TownScene* town = enterTown();
    const engine::Node* plate = testsupport::HeadlessApp::findByPicture(town->uiLayer(), "townUI/honor");
    const engine::Node* count = town->uiLayer()->getChildByTag(TownScene::kHonorTag);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(count, nullptr);
    // A plate of zero width would make the gap below meaningless, so the test stops here if the
    // picture has no size.
    ASSERT_GT(plate->boundingBox().size.width, 0);
    // The count's left edge has to lie at least the gap to the right of the plate's right edge.
    // The 0.01 allows for float rounding.
    EXPECT_GE(count->boundingBox().minX(), plate->boundingBox().maxX() + TownScene::kHonorDigitsGap - 0.01f);
    EXPECT_NEAR(count->boundingBox().midY(), plate->boundingBox().midY(), 1);
}

TEST_F(TownSceneTest, DigitsShowTheProfileAndFollowItsNotices) {
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetGold(20);
    profile->SetSilver(12345);
    TownScene* town = enterTown();
    // The expected values are digit counts: gold 20 gives 2, silver 12345 gives 5, and the new
    // profile's honour takes a single digit.
    EXPECT_EQ(digits(town, TownScene::kGoldTag), "2");
    EXPECT_EQ(digits(town, TownScene::kSilverTag), "5");
    EXPECT_EQ(digits(town, TownScene::kHonorTag), "1");
    // Gold goes from two digits to four and silver from five to one, so a row that was not rebuilt
    // after its notice would be noticed. A new amount of the same length would not show up in this
    // check.
    profile->SetGold(1000);
    post("UpdateGoldOnly");
    EXPECT_EQ(digits(town, TownScene::kGoldTag), "4");
    profile->SetSilver(7);
    post(GameConfig::SPEND_SILVER);
    EXPECT_EQ(digits(town, TownScene::kSilverTag), "1");
    // The request is sent in the background, so the test waits for it. Asserting here also keeps
    // at(0) from reading an empty list.
    ASSERT_TRUE(services.http().waitForTransfers(1, std::chrono::seconds(10)));
    EXPECT_NE(services.http().transfers().at(0).url.find("m=Base&a=getTimeStamp"), std::string::npos)
        << "every build sends the game-info report, which asks for the time first";
    EXPECT_EQ(CSound::GetInstance()->currentMusicName(), TownScene::kMusic);
}

// The barracks dialog is opened at level 21 because its building is drawn as "townUI/bingying3"
// from there on.
TEST_F(TownSceneTest, AnOpenListDialogFollowsTheMoneyNoticesOncePerNotice) {
    openLevels(21);
    TownScene* town = enterTown();
    tapOn(app.findByPicture("townUI/bingying3"));
    ASSERT_NE(CommonDialog::GetInstance(), nullptr);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Emptied before tracing is switched on, so notices from entering the town or opening the
    // dialog are not counted. The trace must then hold exactly the three posts below; a notice
    // posted again by a listener would be a fourth entry.
    centre.clearTrace();
    centre.setTrace(true);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetSilver(4321);
    profile->SetGold(77);
    post(GameConfig::SPEND_SILVER);
    post(GameConfig::Server_Res_Gold_Use);
    post("UpdateGoldOnly");
    centre.setTrace(false);
    // The dialog's figures are refreshed without posting the notices again.
    EXPECT_EQ(centre.trace(), (std::vector<std::string>{GameConfig::SPEND_SILVER, GameConfig::Server_Res_Gold_Use, "UpdateGoldOnly"}));
    centre.clearTrace();
    EXPECT_EQ(digits(town, TownScene::kSilverTag), "4");
    EXPECT_EQ(digits(town, TownScene::kGoldTag), "2");
    CommonDialog::Close();
}

TEST_F(TownSceneTest, TheStartButtonPlaysTheFirstWarsComicOnceAfterTheFirstBattle) {
    openLevels(2);
    // This flag is what makes the start button play the comic first. The tap clears it, which is
    // why the later start goes straight to the board.
    GameConfig::IsCurWarNew = true;
    TownScene* town = enterTown();
    tapOn(app.findByPicture("townUI/start"));
    // playingCartoon gives the index of the running comic, so 0 means the first war's comic is
    // playing and -1 means none is.
    EXPECT_EQ(town->playingCartoon(), 0);
    EXPECT_EQ(town->warBoard(), nullptr) << "the board waits for the comic";
    EXPECT_FALSE(GameConfig::IsCurWarNew);
    // Each tap skips one stage of the comic's twelve.
    for (int tap = 0; tap < 12 && town->playingCartoon() >= 0; ++tap) app.tap({512, 384});
    EXPECT_EQ(town->playingCartoon(), -1);
    ASSERT_NE(town->warBoard(), nullptr);
    EXPECT_EQ(town->getChildByTag(TownScene::kWarBoardTag), town->warBoard());
    // With the board up the town must not react underneath it: the menus are off and touches are
    // refused.
    EXPECT_FALSE(menusEnabled(town));
    EXPECT_FALSE(town->canTouch());

    // Backing out of the board brings the menus back; the next start opens the board at once.
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    // The advance before this tap lets the board finish its opening move, since a tap on a moving
    // button could miss. The one after it covers the closing move, which has to end before the
    // board is gone.
    tapOn(findIn(town->warBoard(), "warselect/backTownBtn"));
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    EXPECT_EQ(town->warBoard(), nullptr);
    EXPECT_TRUE(menusEnabled(town));
    EXPECT_TRUE(town->canTouch());
    tapOn(app.findByPicture("townUI/start"));
    EXPECT_EQ(town->playingCartoon(), -1);
    EXPECT_NE(town->warBoard(), nullptr);
}

TEST_F(TownSceneTest, BackToWarSelectOpensTheMapOrAnnouncesTheNewWar) {
    struct Case {
        int played;
        int open;
        int announced;      // the profile's announced-war index before
        int openWar;        // the war map shown, 0 for the war cards
        bool newWar;
        int announcedAfter;
    };
    // Worked through: after level 9 the map of war 1 is shown. After level 10, with 11 open and
    // index 0, the new war is announced on the war cards and the index becomes 1. The same return
    // with index 1 shows the map of war 1 again. Level 20 announces the next war the same way, and
    // level 12 lies in war 2, so its map is shown.
    const Case cases[] = {
        {9, 10, 0, 1, false, 0},
        {10, 11, 0, 0, true, 1},
        {10, 11, 1, 1, false, 1},
        {20, 21, 1, 0, true, 2},
        {12, 13, 1, 2, false, 1},
    };
    // The profile lives through the whole loop, so the last case runs with level 21 still open
    // from the case before it. The announced index and the flag are set anew each time, because
    // the previous case changes them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        openLevels(c.open);
        ConfigData::GetInstance()->SetLastNewWar(c.announced);
        GameConfig::IsCurWarNew = false;
        run(TownScene::BackToWarSelect(c.played));
        TownScene* town = running<TownScene>();
        ASSERT_NE(town, nullptr);
        ASSERT_NE(town->warBoard(), nullptr);
        EXPECT_EQ(town->warBoard()->isMapShown(), c.openWar > 0);
        if (c.openWar > 0) {
            // The table counts wars from 1 to leave 0 for the war cards, while getCurWar counts
            // from 0.
            EXPECT_EQ(town->warBoard()->getCurWar(), c.openWar - 1);
        }
        EXPECT_EQ(GameConfig::IsCurWarNew, c.newWar);
        EXPECT_EQ(ConfigData::GetInstance()->GetLastNewWar(), c.announcedAfter);
        EXPECT_FALSE(menusEnabled(town));
    }
}

TEST_F(TownSceneTest, BackToWarSelectAfterEndlessShowsNoBoard) {
    openLevels(21);
    // Returning from endless mode clears this flag and raises ENDLESS_PANEL_SHOW instead, so the
    // level passed in does not lead to a war board.
    GameConfig::IsEndlessMode = true;
    run(TownScene::BackToWarSelect(5));
    EXPECT_FALSE(GameConfig::IsEndlessMode);
    EXPECT_TRUE(GameConfig::ENDLESS_PANEL_SHOW);
    EXPECT_EQ(running<TownScene>()->warBoard(), nullptr);
    run(TownScene::BackToLevelRush());
    EXPECT_TRUE(GameConfig::LEVEL_RUSH_PANEL_SHOW);
}

TEST_F(TownSceneTest, TheBackKeyAsksForTheExitDialogAndLeavesMenusUnderABoardOff) {
    TownScene* town = enterTown();
    // The menus are switched off by hand to show that the back key turns them on again when no
    // board is open. With the board up, neither the key nor the notice further down may do so.
    town->SetMenuState(false);
    app.keyBack();
    // The count comes from the recorder registered for the host's method, so the test sees the
    // request for the dialog without a real host.
    EXPECT_EQ(hostCalls["showCloseDialog"], 1);
    EXPECT_TRUE(menusEnabled(town)) << "no panel is up";

    tapOn(app.findByPicture("townUI/start"));
    ASSERT_NE(town->warBoard(), nullptr);
    app.keyBack();
    EXPECT_EQ(hostCalls["showCloseDialog"], 2);
    EXPECT_FALSE(menusEnabled(town)) << "the board is still up";
    post("REMOVE_DIAL_GAMEVIEW");
    EXPECT_FALSE(menusEnabled(town));
}

// Each dialog is closed before the next tap, so the kind read after a tap belongs to that tap and
// the next picture is not covered. Level 21 is needed for the buildings' third pictures.
TEST_F(TownSceneTest, BuildingsPlatesAndShopOpenTheirListDialogs) {
    openLevels(21);
    TownScene* town = enterTown();
    struct Case {
        const char* picture;
        int kind;
    };
    for (const Case& c : {Case{"townUI/bingying3", TOWN_BARRACKS}, Case{"townUI/Heroname", TOWN_HERO_HALL},
                          Case{"townUI/Skillname", TOWN_SKILLS}, Case{"townUI/fangyu3", TOWN_FORTIFICATIONS},
                          Case{"townUI/shop", TOWN_SHOP}, Case{"townUI/shopplus", TOWN_SHOP}}) {
        SCOPED_TRACE(c.picture);
        tapOn(app.findByPicture(c.picture));
        EXPECT_EQ(town->openDialogKind(), c.kind);
        CommonDialog::Close();
    }
    EXPECT_EQ(TownScene::DialogBoardFor(TOWN_RANK).dialogKind, 6);
    EXPECT_EQ(TownScene::DialogBoardFor(TOWN_RANK).width, 400);
    EXPECT_STREQ(TownScene::DialogBoardFor(TOWN_BARRACKS).title, "TownDialog/BarracksTitle");
    // A kind that has no board gives an entry with dialogKind 0 instead of failing.
    EXPECT_EQ(TownScene::DialogBoardFor(99).dialogKind, 0);
}

TEST_F(TownSceneTest, ShopRoutesWaitAndCloseAnOpenDialogFirst) {
    TownScene* town = enterTown();
    town->CreateMenuDialog(TOWN_BARRACKS);
    // The notice first closes the open dialog and only a frame later opens the shop. After the
    // advance no dialog is open, and the extra step brings up the shop.
    post(GameConfig::DELAY_SHOW_STORE);
    app.advance(0.5);
    EXPECT_EQ(town->openDialogKind(), 0) << "the barracks dialog closed";
    app.step();
    EXPECT_EQ(town->openDialogKind(), TOWN_SHOP);

    CommonDialog::Close();
    post(GameConfig::BUY_SLIVER_OK);
    // No frame is run between this notice and the check, so the shop has to open inside the notice
    // itself.
    EXPECT_EQ(town->openDialogKind(), TOWN_SHOP) << "at once";
}

TEST_F(TownSceneTest, TheWoChannelHasNoShopAnywhere) {
    // Set before the town is entered, because the shop button is left out while the town is built.
    // The value is shared by the whole process and is put back at the end. The checks in between
    // do not return from the test, as an ASSERT inside tapOn only leaves tapOn.
    GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_Wo;
    TownScene* town = enterTown();
    EXPECT_EQ(app.findByPicture("townUI/shop"), nullptr);
    tapOn(app.findByPicture("townUI/shopplus"));
    post(GameConfig::BUY_SLIVER_OK);
    EXPECT_EQ(town->openDialogKind(), 0);
    GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_SELF_RUN;
}

TEST_F(TownSceneTest, TheRankListOpensFromItsNoticeButNotFromAMenuBeforeEndless) {
    openLevels(11);
    TownScene* town = enterTown();
    // MenuDialogCallBack learns which dialog is wanted from the item's tag, so a bare item with
    // that tag stands in for a tap.
    engine::MenuItem* item = engine::MenuItem::create();
    item->setTag(TOWN_RANK);
    town->MenuDialogCallBack(item);
    ASSERT_FALSE(KRMessageBox::shown().empty());
    EXPECT_EQ(KRMessageBox::shown().back().text, "请在无尽模式开启后查看!");
    EXPECT_EQ(town->openDialogKind(), 0);
    KRMessageBox::clearShown();
    // The notice skips the check made for menu items, so the list opens although level 11 is still
    // below the 21 where endless mode appears.
    post("OpenRank");
    EXPECT_EQ(town->openDialogKind(), TOWN_RANK);
}

TEST_F(TownSceneTest, BackToTheTitleFadesToANewTitleScene) {
    enterTown();
    tapOn(app.findByPicture("warselect/backTownBtn"));
    // Long enough for the fade to finish, so that the title is the running scene when it is looked
    // up.
    app.advance(0.55);
    EXPECT_NE(running<LoginScene>(), nullptr);
}

TEST_F(TownSceneTest, AnActivityNotOpenSaysSoWithTheServersText) {
    struct Case {
        const char* info;
        const char* shown;
    };
    TownScene* town = enterTown();
    // An empty info leaves just the fixed sentence; any other text follows it on a second line.
    for (const Case& c : {Case{"", "活动尚未开始"}, Case{"明天开始", "活动尚未开始\n明天开始"}}) {
        SCOPED_TRACE(c.info);
        KRMessageBox::clearShown();
        GameModel::GetInstance()->setActivityIsOpen(false);
        GameModel::GetInstance()->setActivityInfo(c.info);
        // The click starts the town listening for the list, and the notice after it plays the part
        // of the list's arrival. The box appears only then.
        town->onActivityBtnClick();
        post(GameConfig::CACHE_XML_ON_LOAD);
        ASSERT_EQ(KRMessageBox::shown().size(), 1u);
        EXPECT_EQ(KRMessageBox::shown()[0].text, c.shown);
        KRMessageBox::clearShown();  // also closes the box
        post(GameConfig::CACHE_XML_ON_LOAD);
        EXPECT_TRUE(KRMessageBox::shown().empty()) << "the town stops listening once the list came";
    }
}

TEST_F(TownSceneTest, OneRepeatedGoldUpdateRunsAtATime) {
    TownScene* town = enterTown();
    // Counts the timer layers among the town's children, each true comparison adding 1.
    auto repeats = [town] {
        int n = 0;
        for (const auto& child : town->getChildren()) n += dynamic_cast<TimeLayer*>(child.get()) != nullptr;
        return n;
    };
    post("RepeatUpdateServerGold");
    post("RepeatUpdateServerGold");
    EXPECT_EQ(repeats(), 1);
    post("RepeatUpdateServerGoldOver");
    post("RepeatUpdateServerGold");
    // The first layer is still a child after it has said it is over, so the count is 2 although
    // only one was started since.
    EXPECT_EQ(repeats(), 2) << "once the first said it is over, a new one may start";
}

TEST_F(TownSceneTest, TheTownTicksTheOnlineTimeEveryTenSeconds) {
    enterTown();
    const int before = GameTimeModel::GetInstance()->getTodayOnline();
    // Stops one second short of a full count of ticks. The 1.05 seconds below then pass that point
    // by 0.05, enough for exactly one count.
    app.advance(TownScene::kTimeTickSeconds * GameTimeModel::kTicksPerCount - 1);
    EXPECT_EQ(GameTimeModel::GetInstance()->getTodayOnline(), before) << "six ticks count nothing yet";
    app.advance(1.05);
    EXPECT_EQ(GameTimeModel::GetInstance()->getTodayOnline(), before + 1);
}

TEST_F(TownSceneTest, ABrandNewPlayerSeesTheOpeningStoryBeforeTheTutorial) {
    // Resetting the teaching data has to come before the town is entered, because the town chooses
    // the opening story at that time.
    CTeachingData::instance()->Init();
    TownScene* town = enterTown();
    EXPECT_FALSE(town->canTouch()) << "the story holds the town";
    post("storyPlayComplete");
    EXPECT_TRUE(town->canTouch());
    // Touch is switched off by hand so that a second notice would show itself by switching it on
    // again.
    town->setCanTouch(false);
    post("storyPlayComplete");
    EXPECT_FALSE(town->canTouch()) << "the story's end is heard once";
}
