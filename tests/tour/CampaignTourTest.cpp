// The tour's campaign leg, a returning player's with the third war open: the war board's cards, a
// chapter comic replayed from its card, the third war's map, the pre-battle scene with its soldier
// and skill panels, the loading screen, the battle mid-wave with units called, skills cast and
// drops on the field, the pause menu and its settings, the revive offer, the lost and the won
// result panels. The hero's fall and the boss's are brought about through the battle's own calls
// (the hero hurt past his health, the fight marked over by the boss) so the leg stays short.
#include "FindNode.h"
#include "ReturningPlayer.h"
#include "Tour.h"

#include "model/GameModel.h"
#include "view/map/CMainPlayer.h"
#include "view/map/CSoldier.h"
#include "view/map/Enemy.h"
#include "view/map/FightLayer.h"
#include "view/map/mapItem/MapItemElement.h"
#include "view/scene/FightScene.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/TownScene.h"
#include "view/story/BattleCartoonView.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/RevivePanel.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/SkillIcon.h"
#include "view/ui/SkillSelectPanel.h"
#include "view/ui/SoldierIcon.h"
#include "view/ui/SoldierSelectPanel.h"
#include "view/widget/MyMenu.h"

#include "support/HeadlessApp.h"
#include "support/RunningLayer.h"

#include <gtest/gtest.h>

using testsupport::runningLayer;
using tour::find;
using tour::Tour;

namespace {

// Added after a panel is found, since the polled conditions tell that it exists, not that it has
// come to rest.
constexpr float kPanelSeconds = 1.2f;

bool tappable(const engine::Node* node) { return testsupport::HeadlessApp::isTappable(node); }

// Each test gets a fresh fixture, so its own tour, and starts in the town. The helpers are legs of
// one route and must run in order: openBoard, openWarMap, openLevel, chooseSoldiers, toSkills,
// toLoading, toBattle. A fatal assertion inside a helper only returns from that helper, so callers
// wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class CampaignTour : public ::testing::Test {
protected:
    void SetUp() override {
        tour::SaveReturningPlayer(tour, {});
        ASSERT_NO_FATAL_FAILURE(tour.openToTown());
    }
    // Null while the town isn't the running layer or has no board, which lets openBoard poll it.
    SelectWarBoard* board() const {
        TownScene* town = runningLayer<TownScene>();
        return town ? town->warBoard() : nullptr;
    }
    void openBoard() {
        ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/start"));
        ASSERT_TRUE(tour.until([this] { return board() != nullptr; }, 5)) << "the war board";
        tour.seconds(kPanelSeconds);
    }
    // Wars count from 1 here and in the card's picture name, but from 0 in getCurWar():
    // openWarMap(3) taps "warselect/card3s" and waits for 2. The board must already be open and
    // stay so, as the poll uses it without a null check.
    void openWarMap(int war) {
        const std::string card = "warselect/card" + std::to_string(war) + "s";
        ASSERT_NO_FATAL_FAILURE(tour.tapPicture(card, board()));
        ASSERT_TRUE(tour.until([this, war] { return board()->isMapShown() && board()->getCurWar() == war - 1; }, 5));
        tour.seconds(kPanelSeconds);
    }
    // From the map's open level to the pre-battle scene, its soldier panel in.
    void openLevel() {
        ASSERT_NO_FATAL_FAILURE(tour.tapPicture("warselect/curfightpoint", board()));
        // Waits for the scene and for the end of the director's transition, so the steps that
        // follow don't act halfway through the change.
        ASSERT_TRUE(tour.until([] { return runningLayer<PrewarScene>() != nullptr && tour::settled(); }))
            << "the pre-battle scene";
        tour.seconds(kPanelSeconds);
    }
    // Every soldier card the slots take, then Continue to the skills.
    void chooseSoldiers() {
        PrewarScene* prewar = runningLayer<PrewarScene>();
        for (SoldierIcon* card : prewar->getSoldierPanel()->getCards()) {
            // The tap goes to the card's first child, not to the card, so a card must have at
            // least one child.
            engine::Node* face = card->getChildren().front().get();
            // The count is read again for each card because the taps themselves fill the
            // selection. With five tappable cards and one item added per tap, the first three are
            // tapped and the other two passed over.
            if (GameModel::GetInstance()->m_pSoldierSelItems->count() < 3 && tappable(face)) {
                ASSERT_NO_FATAL_FAILURE(tour.tap(face));
            }
        }
        tour.seconds(0.5);
    }
    void toSkills() {
        // The same button serves twice: this tap leads from the soldiers to the skills, and the
        // one in toLoading leaves the scene.
        ASSERT_NO_FATAL_FAILURE(tour.tap(runningLayer<PrewarScene>()->getContinueButton()));
        // Nothing is polled for here, so this longer wait alone gives the skill panel time before
        // its cards are read.
        tour.seconds(2 * kPanelSeconds);
        PrewarScene* prewar = runningLayer<PrewarScene>();
        // No count is kept for skills; each card is asked just before its tap whether it can still
        // be tapped.
        for (SkillIcon* card : prewar->getSkillPanel()->getCards())
            if (tappable(card)) {
                ASSERT_NO_FATAL_FAILURE(tour.tap(card));
            }
        tour.seconds(0.5);
    }
    void toLoading() {
        ASSERT_NO_FATAL_FAILURE(tour.tap(runningLayer<PrewarScene>()->getContinueButton()));
        // Returns as soon as the loading screen runs, even during its transition; a test that
        // shoots the screen has to wait for that itself.
        ASSERT_TRUE(tour.until([] { return runningLayer<LoadingScene>() != nullptr; })) << "the loading screen";
    }
    void toBattle() {
        ASSERT_TRUE(tour.until([] { return runningLayer<FightScene>() != nullptr && tour::settled(); }, 60)) << "the battle";
        tour.seconds(1);
    }
    // Null outside a battle, or when the battle's UI layer is of another class.
    FightUILayer* hud() const {
        FightScene* battle = runningLayer<FightScene>();
        return battle ? dynamic_cast<FightUILayer*>(battle->GetFightUILayer()) : nullptr;
    }
    // Taps every call and skill button that is ready and affordable.
    void pressReadyButtons() {
        FightUILayer* ui = hud();
        if (!ui || !ui->getHudMenu()) return;
        // Buttons are gathered first and tapped afterwards, so a tap that alters the menu can't
        // upset the loop over its children.
        std::vector<engine::Node*> ready;
        for (const auto& child : ui->getHudMenu()->getChildren()) {
            // What a button does is told by the class of its normal image: a soldier icon calls a
            // unit and must also be affordable, a skill icon need only be ready.
            auto* item = dynamic_cast<engine::MenuItemSprite*>(child.get());
            if (!item) continue;
            if (auto* unit = dynamic_cast<FightSoldierIcon*>(item->getNormalImage());
                unit && unit->isReady() && GameModel::GetInstance()->m_iFightPoint >= unit->getIconVO()->callCost)
                ready.push_back(item);
            if (auto* skill = dynamic_cast<FightSkillIcon*>(item->getNormalImage()); skill && skill->isReady())
                ready.push_back(item);
        }
        // Cost was compared while gathering, not between taps. With 50 points, two units costing
        // 30 are both in the list even if the first call spends the points for the second; only
        // tappable() is asked again.
        for (engine::Node* item : ready)
            if (tappable(item)) tour.tap(item);
    }
    void fellHero() {
        CMainPlayer* hero = runningLayer<FightScene>()->GetFightLayer()->GetMainPlayer();
        // One more than the health he has left: at 120 he is dealt 121.
        hero->beHurt(hero->GetBlood() + 1);
    }
    void pause() {
        // Tapped by position, not by picture; the resume button showing is the proof that the tap
        // opened the menu.
        tour.tapAt(972, 716);
        ASSERT_TRUE(tour.until([] { return Tour::shown("FightSceneIcons/BtnResume") != nullptr; }, 5)) << "the pause menu";
        tour.seconds(0.5);
    }

    Tour tour;
};

}  // namespace

TEST_F(CampaignTour, TheWarBoardAComicAndAWarMap) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    ASSERT_NO_FATAL_FAILURE(tour.shoot("22-war-cards", {"warselect/selectbg", "warselect/card1s", "warselect/card3s",
                                                        "warselect/cartoonReplay"}));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("warselect/cartoonReplay", board()));
    ASSERT_TRUE(tour.until([] { return find<BattleCartoonView>() != nullptr; }, 5)) << "the comic";
    tour.seconds(2);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("23-comic", {}));
    // Stops once the comic leaves the scene tree. The cap of 30 taps, half a second apart, keeps a
    // comic that never closes from hanging the test, and the assertion after the loop then fails.
    for (int page = 0; page < 30 && find<BattleCartoonView>(); ++page) {
        tour.tapAt(512, 384);
        tour.seconds(0.5);
    }
    ASSERT_EQ(find<BattleCartoonView>(), nullptr) << "taps lead through the comic";
    ASSERT_TRUE(tour.until([this] { return board() != nullptr; }, 5)) << "the board again";
    tour.seconds(kPanelSeconds);
    ASSERT_NO_FATAL_FAILURE(openWarMap(3));
    ASSERT_NO_FATAL_FAILURE(tour.shoot("24-war-map", {"warselect/map3a", "warselect/curfightpoint", "warselect/backTownBtn"}));
}

TEST_F(CampaignTour, ThePreBattleSceneIntoABattleAndItsPauseMenu) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    ASSERT_NO_FATAL_FAILURE(openWarMap(3));
    ASSERT_NO_FATAL_FAILURE(openLevel());
    ASSERT_NO_FATAL_FAILURE(chooseSoldiers());
    ASSERT_NO_FATAL_FAILURE(tour.shoot("25-pre-battle-soldiers", {}));
    ASSERT_NO_FATAL_FAILURE(toSkills());
    ASSERT_NO_FATAL_FAILURE(tour.shoot("26-pre-battle-skills", {}));
    ASSERT_NO_FATAL_FAILURE(toLoading());
    // toLoading may return while the transition still plays, which would spoil the picture.
    ASSERT_TRUE(tour.until([] { return runningLayer<LoadingScene>() && tour::settled(); })) << "the loading screen in";
    tour.frames(20);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("27-loading", {}, Tour::Look::Dark));
    ASSERT_NO_FATAL_FAILURE(toBattle());

    // The hero walks towards the fight, the view with him, as a finger held ahead of him does it;
    // then the buttons call units and cast skills until the first fallen enemies leave drops.
    tour.hold(900, 380, 6);
    // At most 40 rounds of about a second each.
    for (int second = 0; second < 40; ++second) {
        pressReadyButtons();
        tour.seconds(1);
        // A drop found in the first six rounds doesn't end the loop, so the buttons get at least
        // seven rounds before the shot.
        if (second >= 6 && find<MapItemElement>()) break;
    }
    // These three don't stop the test, so one run reports everything absent from the field and
    // still takes the shots.
    EXPECT_NE(find<MapItemElement>(), nullptr) << "a drop on the field";
    EXPECT_NE(find<CSoldier>(), nullptr) << "a called unit";
    EXPECT_NE(find<Enemy>(), nullptr) << "an enemy of the wave";
    ASSERT_NO_FATAL_FAILURE(tour.shoot("28-battle", {}));
    ASSERT_NO_FATAL_FAILURE(pause());
    ASSERT_NO_FATAL_FAILURE(tour.shoot("29-pause", {"FightSceneIcons/BtnResume", "FightSceneIcons/BtnRestart",
                                                   "FightSceneIcons/BtnBack"}));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("LoginUI/set"));
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("30-settings", {"LoginUI/setbg", "LoginUI/mask"}));
}

TEST_F(CampaignTour, TheReviveOfferAndTheLostPanel) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    ASSERT_NO_FATAL_FAILURE(openWarMap(3));
    ASSERT_NO_FATAL_FAILURE(openLevel());
    ASSERT_NO_FATAL_FAILURE(chooseSoldiers());
    ASSERT_NO_FATAL_FAILURE(toSkills());
    ASSERT_NO_FATAL_FAILURE(toLoading());
    ASSERT_NO_FATAL_FAILURE(toBattle());
    pressReadyButtons();
    tour.seconds(2);
    // Needs the battle to be the running layer, as the scene is used without a null check.
    fellHero();
    ASSERT_TRUE(tour.until([] { return find<RevivePanel>() != nullptr; }, 10)) << "the revive offer";
    tour.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("31-revive", {"CommonUI/reviveTitle", "LoginUI/SureBtn", "CommonUI/Cancel"}));
    // Turning the offer down is what leads on to the result panel.
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/Cancel"));
    ASSERT_TRUE(tour.until([] { return find<CFightResultUILayer>() != nullptr; }, 10)) << "the result panel";
    tour.seconds(3);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("32-lost", {"FightSceneIcons/ResultUIbg", "FightSceneIcons/LoseTip"}));
}

TEST_F(CampaignTour, AWonBattle) {
    ASSERT_NO_FATAL_FAILURE(openBoard());
    ASSERT_NO_FATAL_FAILURE(openWarMap(1));
    // This level is marked with a different picture from the one openLevel looks for, so its tap
    // and waits are written out here.
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("warselect/alfightpoint", board()));
    ASSERT_TRUE(tour.until([] { return runningLayer<PrewarScene>() != nullptr && tour::settled(); }));
    tour.seconds(kPanelSeconds);
    ASSERT_NO_FATAL_FAILURE(chooseSoldiers());
    ASSERT_NO_FATAL_FAILURE(toSkills());
    ASSERT_NO_FATAL_FAILURE(toLoading());
    ASSERT_NO_FATAL_FAILURE(toBattle());
    for (int second = 0; second < 4; ++second) {
        pressReadyButtons();
        tour.seconds(1);
    }
    FightLayer* field = runningLayer<FightScene>()->GetFightLayer();
    // No frame runs between these three writes, so whatever sees the fight as over also sees the
    // win and its reason.
    field->m_bFightOver = true;
    field->m_bWin = true;
    field->m_iOverReason = FightLayer::OVER_BOSS;
    ASSERT_TRUE(tour.until([] { return find<CFightResultUILayer>() != nullptr; }, 15)) << "the result panel";
    tour.seconds(4);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("33-won", {"FightSceneIcons/ResultUIbg", "FightSceneIcons/VicTip"}));
}
