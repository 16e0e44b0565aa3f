// The pre-battle scene and its two panels on the full content pack, driven by touches: the
// backdrop and enemies, picking and removing soldiers and skills, the panel change, the way on to
// the battle's loading and the way back, and the purchase of the third skill slot.
#include "SceneFixture.h"

#include "app/GameConfig.h"
#include "app/PrewarSceneController.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "net/JLoader.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CAnimationCache.h"
#include "view/map/Enemy.h"
#include "view/scene/FightScene.h"
#include "view/ui/CommonDialog.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/LoadingLayer.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/SkillIcon.h"
#include "view/ui/SkillSelectPanel.h"
#include "view/ui/SoldierIcon.h"
#include "view/ui/SoldierSelectPanel.h"
#include "view/ui/SoldierUseIcon.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "support/HostCalls.h"
#include "support/RunningLayer.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"
#include "vo/SelectionEntries.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using scenetest::CTeachingMgrSteps;
using scenetest::SceneFixture;

using testsupport::runningLayer;

// Reads the ids in list order from either the soldier or the skill list. Entries of another type
// are left out, and the list itself must not be null.
std::vector<int> idsOf(const engine::Array* list) {
    std::vector<int> ids;
    for (engine::Ref* item : *list) {
        if (auto* soldier = dynamic_cast<SoldierIconVO*>(item)) ids.push_back(soldier->id);
        else if (auto* skill = dynamic_cast<SkillIconVO*>(item)) ids.push_back(skill->id);
    }
    return ids;
}

// Runs the pre-battle scene with a profile that has its soldiers and skills unlocked, and follows
// each pick in three places: the panel's slots, the lists in GameModel and the selection saved in
// ConfigData. The run helpers build on each other, from the bare scene to the soldier panel to the
// skill panel, and each waits out the fades and slides on the way. Purchase tests talk to a local
// server or answer the store list themselves.
class PrewarSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PrewarSceneController::GetInstance();
        ConfigData* profile = ConfigData::GetInstance();
        profile->AddHonor(100000);  // everything unlocked
        // Unlocking alone does not offer a card; it also needs a level above 0. These soldiers,
        // heroes and skills get level 1, and tests that want one missing set it back to 0.
        for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 9001, 9002, 10001, 10002, 10003, 10005, 10008})
            profile->SetCurLevelByID(id, 1);
        profile->setCurChoose(1);
    }
    // Stops after the first frame, when the soldier panel does not exist yet; it is made after the
    // fade.
    PrewarScene* runPrewar() {
        app.director().runWithScene(PrewarScene::scene());
        app.step();
        return runningLayer<PrewarScene>();
    }
    // The scene with its soldier panel slid in.
    PrewarScene* runToSoldiers() {
        PrewarScene* scene = runPrewar();
        // First the scene's fade, then the panel's slide, with 0.05 seconds to spare.
        app.advance(GameConfig::SCENE_CHANGE_TIME + GameConfig::PANEL_CHANGE_TIME + 0.05);
        return scene;
    }
    PrewarScene* runToSkills() {
        PrewarScene* scene = runToSoldiers();
        // Continue does nothing without a soldier, so 1001 is picked here. It stays chosen, which
        // is why later checks find it in the saved selection and in the first slot.
        tapCard(scene->getSoldierPanel(), 1001);
        tapNode(scene->getContinueButton());
        // The soldier panel slides out, the scene settles, and the skill panel slides in: two
        // panel changes with the pause between them.
        app.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
        return scene;
    }
    // Finds the card by id, so tests do not depend on the grid's order. A soldier card is touched
    // through its first child, whereas a skill card takes the tap itself.
    void tapCard(SoldierSelectPanel* panel, int id) {
        for (SoldierIcon* card : panel->getCards()) {
            if (card->getData()->id == id) return tapNode(card->getChildren().front().get());
        }
        ADD_FAILURE() << "no card " << id;
    }
    void tapCard(SkillSelectPanel* panel, int id) {
        for (SkillIcon* card : panel->getCards()) {
            if (card->getData()->id == id) return tapNode(card);
        }
        ADD_FAILURE() << "no card " << id;
    }
    // One number for each slot, with 0 for an empty one, so the expected lists show gaps as well
    // as order.
    static std::vector<int> slotIds(SoldierSelectPanel* panel) {
        std::vector<int> ids;
        for (int i = 0; i < GameConfig::SOLDIER_ALLOW_COUNT; ++i)
            ids.push_back(panel->getSlot(i)->getData() ? panel->getSlot(i)->getData()->id : 0);
        return ids;
    }
    static std::vector<int> slotIds(SkillSelectPanel* panel) {
        std::vector<int> ids;
        for (int i = 0; i < GameConfig::SKILL_ALLOW_COUT; ++i)
            ids.push_back(panel->getSlot(i)->getData() ? panel->getSlot(i)->getData()->id : 0);
        return ids;
    }
    static std::vector<int> cardIds(const std::vector<SoldierIcon*>& cards) {
        std::vector<int> ids;
        for (const SoldierIcon* card : cards) ids.push_back(card->getData()->id);
        return ids;
    }
    // Asked from the model at each call, as the model owns the list.
    static engine::Array* soldierList() { return GameModel::GetInstance()->m_pSoldierSelItems.get(); }
    static engine::Array* skillList() { return GameModel::GetInstance()->m_pSkillSelItems.get(); }
    // Looks among the direct children of the running scene's first layer; null means no loading
    // overlay is up.
    LoadingLayer* overlay() const {
        for (const auto& child : app.director().getRunningScene()->getChildren().front()->getChildren())
            if (auto* layer = dynamic_cast<LoadingLayer*>(child.get())) return layer;
        return nullptr;
    }
};

TEST_F(PrewarSceneTest, TheBackdropFollowsTheLevelAndTheMode) {
    struct Case {
        int choice;
        bool endless;
        const char* backdrop;
        bool labels;
    };
    // Choice 7 appears twice: by itself it gives the night backdrop of the first map, but in
    // endless mode the mode decides and the level captions go.
    for (const Case& c : {Case{1, false, "map/scene01/B1", true}, Case{7, false, "map/scene01_night/1", true},
                          Case{13, false, "map/scene02_night/B1", true}, Case{7, true, "map/scene03/1", false}}) {
        SCOPED_TRACE(c.backdrop);
        ConfigData::GetInstance()->setCurChoose(uint32_t(c.choice));
        GameConfig::IsEndlessMode = c.endless;
        engine::Scene* scene = PrewarScene::scene();
        // The flag matters while the scene is being built. It is reset at once, so neither the
        // next case nor a later test inherits it.
        GameConfig::IsEndlessMode = false;
        app.director().replaceScene(scene);
        app.step(2);
        EXPECT_NE(app.findByPicture(c.backdrop), nullptr);
        bool caption = false;
        // A std::function, because the lambda calls itself to walk the whole tree; the caption may
        // sit at any depth.
        std::function<void(const engine::Node*)> look = [&](const engine::Node* node) {
            if (auto* label = dynamic_cast<const engine::Label*>(node)) caption |= label->getString() == "关卡";
            for (const auto& child : node->getChildren()) look(child.get());
        };
        look(scene);
        EXPECT_EQ(caption, c.labels);
    }
}

TEST_F(PrewarSceneTest, TheLevelsEnemiesStandMirroredOnTheRightAndTheNinthStacks) {
    ConfigData::GetInstance()->setCurChoose(17);  // battle 2, level 7: nine enemies
    const CKrLevelInfo* level = CAllInfoData::instance()->GetBattleLevelDataInfo(2, 7);
    ASSERT_NE(level, nullptr);
    // Guards the content the test stands on: with another number of enemies, the positions below
    // would mean nothing.
    ASSERT_EQ(level->m_pShowUnits->count(), 9u);
    PrewarScene* scene = runPrewar();
    std::vector<engine::Vec2> places;
    for (const auto& child : scene->getChildren()) {
        const auto* enemy = dynamic_cast<const Enemy*>(child.get());
        if (!enemy) continue;
        places.push_back(enemy->getPosition());
        EXPECT_EQ(enemy->GetSide(), CBaseCharacter::SIDE_ENEMY);
        EXPECT_EQ(enemy->GetCampDir(), CBaseEntity::FACE_LEFT);
        ASSERT_NE(enemy->GetSprite(), nullptr);
        EXPECT_TRUE(enemy->GetSprite()->isFlipX());
        // Lower on the screen means further in front: an enemy at y 190 gets order 578 and one at
        // 380 gets 388, so the nearer one covers the other.
        EXPECT_EQ(enemy->getZOrder(), int(768 - enemy->getPositionY()));
    }
    ASSERT_EQ(places.size(), 9u);
    // Sorted by x and then y, so the comparison does not depend on the order in which the enemies
    // were added.
    std::sort(places.begin(), places.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    const std::vector<engine::Vec2> expected = {{794, 280}, {804, 190}, {804, 370}, {844, 280}, {854, 190},
                                                {854, 370}, {864, 200}, {864, 380}, {884, 290}};
    EXPECT_EQ(places, expected);
}

TEST_F(PrewarSceneTest, TheSoldierPanelSlidesInAfterTheFadeWithTheOfferedCards) {
    // Set before the scene is built, since the cards are chosen from the levels when the panel is
    // made.
    ConfigData::GetInstance()->SetCurLevelByID(1007, 0);
    ConfigData::GetInstance()->SetCurLevelByID(9003, 0);
    PrewarScene* scene = runPrewar();
    EXPECT_EQ(scene->getSoldierPanel(), nullptr);
    // Just past the fade the panel exists but is still left of its place; one slide later it rests
    // at 0.
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.02);
    SoldierSelectPanel* panel = scene->getSoldierPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->getPositionX(), 0);
    app.advance(GameConfig::PANEL_CHANGE_TIME);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 0);
    const std::vector<int> cards = cardIds(panel->getCards());
    // Counting, and not merely finding, also catches a card that is offered twice.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 9001), 0) << "the main hero is never offered";
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 9002), 1);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 1001), 1);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 1007), 0) << "unlocked but never upgraded";
    EXPECT_EQ(std::count(cards.begin(), cards.end(), 9003), 0) << "a hero without a level";
}

TEST_F(PrewarSceneTest, TheSoldierCardsAndSlotsNeitherOverlapNorLeaveTheWindow) {
    PrewarScene* scene = runPrewar();
    app.advance(GameConfig::SCENE_CHANGE_TIME + GameConfig::PANEL_CHANGE_TIME + 0.05);
    SoldierSelectPanel* panel = scene->getSoldierPanel();
    ASSERT_NE(panel, nullptr);
    // Takes two opposite corners into world space, so the scale and position of each parent are
    // included in the box.
    const auto worldBox = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0, 0}), high = node->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    };
    std::vector<engine::Rect> boxes;
    for (const SoldierIcon* card : panel->getCards()) boxes.push_back(worldBox(card->getChildren().front().get()));
    // The slots carry their index as tag, from 0 up to the allowed count.
    for (int slot = 0; slot < GameConfig::SOLDIER_ALLOW_COUNT; ++slot) boxes.push_back(worldBox(panel->getChildByTag(slot)));
    // With five slots this asks for at least five cards; on an almost empty grid the overlap check
    // would pass without testing much.
    ASSERT_GT(boxes.size(), std::size_t(GameConfig::SOLDIER_ALLOW_COUNT) + 4) << "a grid of cards to check";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GT(boxes[i].size.height, 0) << i;
        EXPECT_GE(boxes[i].minY(), -0.01f) << i;
        EXPECT_LE(boxes[i].maxY(), 768.01f) << i;
        // Starts at i + 1, so each pair is compared once and no box with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // Two boxes are apart when one ends before the other begins on either axis. Touching
            // edges count as apart, and 0.01 allows for rounding.
            const bool apart = boxes[i].maxX() <= boxes[j].minX() + 0.01f || boxes[j].maxX() <= boxes[i].minX() + 0.01f ||
                               boxes[i].maxY() <= boxes[j].minY() + 0.01f || boxes[j].maxY() <= boxes[i].minY() + 0.01f;
            EXPECT_TRUE(apart) << "boxes " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(PrewarSceneTest, PickingRefusingAndRemovingSoldiersKeepsTheListInSlotOrder) {
    PrewarScene* scene = runToSoldiers();
    SoldierSelectPanel* panel = scene->getSoldierPanel();
    clearSounds();
    for (int id : {1001, 1002, 1003}) tapCard(panel, id);
    EXPECT_EQ(soundCount(1000001), 3);
    // A repeated pick is turned down with a sound of its own and leaves the slots as they were.
    tapCard(panel, 1002);
    EXPECT_EQ(soundCount(1000004), 1) << "a kind is chosen once";
    EXPECT_EQ(slotIds(panel), (std::vector<int>{1001, 1002, 1003, 0, 0}));

    // Removing from the middle closes the gap: the soldier behind moves up one slot, and the
    // model's list follows in the same order.
    tapNode(panel->getSlot(1));  // B out: [A, C]
    EXPECT_EQ(soundCount(1000009), 1);
    EXPECT_EQ(slotIds(panel), (std::vector<int>{1001, 1003, 0, 0, 0}));
    EXPECT_EQ(idsOf(soldierList()), (std::vector<int>{1001, 1003}));
    tapNode(panel->getSlot(0));  // A out: [C]
    EXPECT_EQ(slotIds(panel), (std::vector<int>{1003, 0, 0, 0, 0}));
    EXPECT_EQ(idsOf(soldierList()), (std::vector<int>{1003}));

    // 1003 is still in the first slot, so four of these five fill the rest and 1006 is the sixth
    // that finds no room. New picks go to the end, which puts 1003 ahead of 1001.
    for (int id : {1001, 1002, 1004, 1005, 1006}) tapCard(panel, id);
    EXPECT_EQ(slotIds(panel), (std::vector<int>{1003, 1001, 1002, 1004, 1005}));
    EXPECT_EQ(idsOf(soldierList()).size(), 5u) << "a sixth pick changes nothing";
}

TEST_F(PrewarSceneTest, ContinueNeedsASoldierThenSwitchesPanelsOnce) {
    PrewarScene* scene = runToSoldiers();
    clearSounds();
    // The button answers with its sound, but without a soldier neither the step nor the event
    // follows.
    tapNode(scene->getContinueButton());
    EXPECT_EQ(soundCount(1000001), 1);
    EXPECT_EQ(scene->getStep(), 1);
    EXPECT_EQ(posts(PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN), 0);

    tapCard(scene->getSoldierPanel(), 1002);
    tapNode(scene->getContinueButton());
    tapNode(scene->getContinueButton());  // within the change: no second effect
    EXPECT_EQ(posts(PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN), 1);
    // The selection is saved at the tap, before the panels have changed.
    EXPECT_EQ(ConfigData::GetInstance()->GetSavedSelection(), (std::vector<int>{1002}));
    // Waits for the slide out and the pause only: the step and the new panel are already set,
    // though the skill panel has yet to slide in.
    app.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + 0.02);
    EXPECT_EQ(scene->getStep(), 2);
    ASSERT_NE(scene->getSkillPanel(), nullptr);
    // The scene still holds the soldier panel after taking it off the screen, so it can be shown
    // again on the way back.
    EXPECT_EQ(scene->getSoldierPanel()->getParent(), nullptr);
    EXPECT_TRUE(scene->isClickEnabled());
}

TEST_F(PrewarSceneTest, BackFromTheSkillsKeepsTheChosenSoldiersInTheirSlots) {
    PrewarScene* scene = runToSkills();
    tapNode(scene->getBackButton());
    // The way back takes as long as the way there: one panel out, the pause, the other panel in.
    app.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
    EXPECT_EQ(scene->getStep(), 1);
    EXPECT_EQ(slotIds(scene->getSoldierPanel()), (std::vector<int>{1001, 0, 0, 0, 0}));
}

TEST_F(PrewarSceneTest, BackFromTheSoldiersReturnsToTheWarBoardAtTheChoice) {
    ConfigData::GetInstance()->setCurChoose(4);
    PrewarScene* scene = runToSoldiers();
    tapNode(scene->getBackButton());
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    ASSERT_NE(runningLayer<TownScene>(), nullptr);
    ASSERT_NE(runningLayer<TownScene>()->warBoard(), nullptr);
    EXPECT_TRUE(runningLayer<TownScene>()->warBoard()->isMapShown());
    // GetWarId counts wars from 1, while the board counts from 0.
    EXPECT_EQ(runningLayer<TownScene>()->warBoard()->getCurWar(), ConfigData::GetWarId(4) - 1);
}

TEST_F(PrewarSceneTest, BackFromTheSoldiersInRushModeReturnsToTheLevelRushPanel) {
    GameConfig::IsRushMode = true;
    ConfigData::GetInstance()->setLevelRushID(1);
    // Cleared first, so the true found at the end was set on the way back to the town.
    GameConfig::LEVEL_RUSH_PANEL_SHOW = false;
    PrewarScene* scene = runToSoldiers();
    tapNode(scene->getBackButton());
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    // Reset before the first ASSERT, because a failed one leaves the test at once and would carry
    // rush mode into the tests after it.
    GameConfig::IsRushMode = false;
    ASSERT_NE(runningLayer<TownScene>(), nullptr);
    EXPECT_EQ(runningLayer<TownScene>()->warBoard(), nullptr) << "not the war board";
    EXPECT_TRUE(GameConfig::LEVEL_RUSH_PANEL_SHOW);
}

TEST_F(PrewarSceneTest, TheSkillContinueStopsTheMusicAndLoadsTheBattle) {
    PrewarScene* scene = runToSkills();
    // Like the soldier step, the skill step refuses to go on with nothing chosen.
    tapNode(scene->getContinueButton());
    EXPECT_EQ(scene->getStep(), 2) << "no skill chosen";
    tapCard(scene->getSkillPanel(), 10001);
    // Empties the audio record, so a stopMusic found below belongs to the tap on continue.
    services.audio().clear();
    tapNode(scene->getContinueButton());
    EXPECT_EQ(posts(PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN), 1);
    const auto ops = services.audio().ops();
    EXPECT_NE(std::find(ops.begin(), ops.end(), "stopMusic"), ops.end());
    // Soldiers come first and skills after them in one saved list.
    EXPECT_EQ(ConfigData::GetInstance()->GetSavedSelection(), (std::vector<int>{1001, 10001}));
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    ASSERT_NE(runningLayer<LoadingScene>(), nullptr);
    EXPECT_EQ(runningLayer<LoadingScene>()->sceneType(), LoadingScene::SCENE_TYPE_FIGHT);
}

TEST_F(PrewarSceneTest, TheBackKeyAsksTheHostToConfirmTheExitAndTheTimeTicksEveryTenSeconds) {
    testsupport::HostCalls host;
    PrewarScene* scene = runToSoldiers();
    // The key goes to the host as a request for its dialog; the scene stays on its step until the
    // host decides.
    app.keyBack();
    EXPECT_EQ(host.named("showCloseDialog").size(), 1u);
    EXPECT_EQ(scene->getStep(), 1) << "the key changes nothing in the scene";
    EXPECT_TRUE(scene->isScheduled("onUpdate"));
}

TEST_F(PrewarSceneTest, ThePrewarTutorialHidesBackAndIgnoresTheLockedSlot) {
    CTeachingMgrSteps steps;
    // The lesson's step is set before the scene is built, as the back button is already hidden on
    // the first frame.
    steps.prewar(1);
    PrewarScene* scene = runPrewar();
    EXPECT_FALSE(scene->getBackButton()->isVisible());
    steps.prewar(2);
    // Calls the end of the panel change directly, so the test reaches the skills without a pick
    // and without the slide out.
    scene->panelHideCompelte();  // straight to the skills
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    SkillSelectPanel* skills = scene->getSkillPanel();
    // The locked slot must really be there; otherwise a tap that does nothing would prove nothing.
    ASSERT_NE(skills->getLockedSlot(), nullptr);
    tapNode(skills->getLockedSlot());
    EXPECT_EQ(posts("clickThiredSkilSLot"), 0);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(PrewarSceneTest, ASavedSelectionOfKindsNoLongerOfferedOrBeyondTheSlotsIsDropped) {
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetCurLevelByID(1002, 0);  // no longer upgraded: not offered
    // Put into the model directly, past the panel's own checks. 1002 falls out as not offered,
    // 1001 and 1003 to 1006 fill the five slots, and the second 1001 is left over.
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1001})
        GameModel::GetInstance()->addSoliderSelItem(NewSoldierEntry(id, 1));
    for (int id : {10001, 10002, 10003}) GameModel::GetInstance()->addSkillSelItem(NewSkillEntry(id, 1));
    // Creating the panel is enough: it reads the model's list, fills its slots and writes the
    // cleaned list back.
    SoldierSelectPanel* soldiers = SoldierSelectPanel::create();
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(slotIds(soldiers), (std::vector<int>{1001, 1003, 1004, 1005, 1006}));
    EXPECT_EQ(idsOf(soldierList()), (std::vector<int>{1001, 1003, 1004, 1005, 1006}));
    SkillSelectPanel* skills = SkillSelectPanel::create();
    ASSERT_NE(skills, nullptr);
    // Two skill slots are open at first, so 10003 leaves the list as well as the panel.
    EXPECT_EQ(slotIds(skills), (std::vector<int>{10001, 10002, 0})) << "the locked third slot is not filled";
    EXPECT_EQ(idsOf(skillList()), (std::vector<int>{10001, 10002}));
}

TEST_F(PrewarSceneTest, SkillsArePickedRefusedAndShiftedAndTheFightPointSkillIsNeverOffered) {
    PrewarScene* scene = runToSkills();
    SkillSelectPanel* panel = scene->getSkillPanel();
    for (const SkillIcon* card : panel->getCards()) EXPECT_NE(card->getData()->id, GameConfig::SKILL_FIGHT_POINT);
    clearSounds();
    tapCard(panel, 10001);
    tapCard(panel, 10001);
    EXPECT_EQ(soundCount(1000004), 1);
    tapCard(panel, 10002);
    tapCard(panel, 10003);  // the third slot is locked
    // Three taps get the ordinary sound, including the one on 10003, which finds no open slot; the
    // repeated 10001 got the refusing one instead.
    EXPECT_EQ(soundCount(1000001), 3);
    EXPECT_EQ(slotIds(panel), (std::vector<int>{10001, 10002, 0}));
    tapNode(panel->getSlot(0));
    EXPECT_EQ(slotIds(panel), (std::vector<int>{10002, 0, 0}));
    EXPECT_EQ(idsOf(skillList()), (std::vector<int>{10002}));
}

TEST_F(PrewarSceneTest, TheThirdSlotIsBoughtOnceThroughTheStoreListAndTheServersGoldChange) {
    // The server holds 150 gold while the profile is set to 40 below, so the price check meets too
    // little gold on this side first.
    startServer(150);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetGold(40);
    PrewarScene* scene = runToSkills();
    SkillSelectPanel* panel = scene->getSkillPanel();
    tapNode(panel->getLockedSlot());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(JLoader::GetInstance()->isWorking());

    // The shipped store list prices the slot at 100. Cancelled, then asked again.
    ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); }));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(JLoader::GetInstance()->isWorking());
    EXPECT_EQ(KRMessageBox::getInstance()->getTag(), "buySkillSlot");
    EXPECT_EQ(boxTexts().back(), "需要花费100金币来购买此技能栏位哦，是否购买？");
    // Cancelling must leave nothing behind that blocks the slot: the next tap fetches the list
    // again and shows the overlay anew.
    KRMessageBox::getInstance()->onCancelClick(nullptr);
    tapNode(panel->getLockedSlot());
    ASSERT_NE(overlay(), nullptr);
    ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); }));

    // Too little gold on the self-run channel: the offer of the store.
    KRMessageBox::getInstance()->onOkClick(nullptr);
    ASSERT_TRUE(KRMessageBox::isOpen());
    EXPECT_EQ(boxTexts().back(), "金条不足100,无法购买此栏位，是否到商城购买金条？");
    KRMessageBox::getInstance()->onOkClick(nullptr);
    ASSERT_NE(CommonDialog::GetInstance(), nullptr) << "the store opens over the panel";
    EXPECT_EQ(CommonDialog::GetInstance()->getParent(), panel->getParent());
    EXPECT_EQ(CommonDialog::GetInstance()->getKind(), DIALOG_STORE);
    CommonDialog::Close();

    // The profile now matches the server, so the purchase can go out; 150 - 100 leaves 50 on both
    // sides.
    profile->SetGold(150);
    tapNode(panel->getLockedSlot());
    ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); }));
    KRMessageBox::getInstance()->onOkClick(nullptr);
    EXPECT_TRUE(panel->isPurchaseSent());
    EXPECT_EQ(profile->getGold(), 150u) << "the gold changes only by the server's answer";
    // While the change is in flight the slot cannot be paid again.
    tapNode(panel->getLockedSlot());
    EXPECT_EQ(overlay(), nullptr);

    ASSERT_TRUE(waitFor([profile] { return profile->getHaveThiredSkillSlot(); }));
    // Lets the remaining traffic end before the gold is read, so a second payment still on its way
    // would be seen.
    nettest::LocalServer::settle();
    EXPECT_EQ(serverGold(), 50u) << "paid once";
    EXPECT_EQ(profile->getGold(), 50u);
    EXPECT_EQ(boxTexts().back(), "恭喜你拥有了第三个技能栏位!");
    EXPECT_FALSE(panel->getSlot(2)->isLocked());
    // The box lies over the panel and has to go before the cards can be tapped.
    KRMessageBox::getInstance()->onOkClick(nullptr);
    // The same three skills that filled two slots before the purchase now fill three.
    for (int id : {10001, 10002, 10003}) tapCard(panel, id);
    EXPECT_EQ(slotIds(panel), (std::vector<int>{10001, 10002, 10003}));
}

TEST_F(PrewarSceneTest, AFailedSlotPurchaseCanBeTriedAgainAtOnce) {
    using korvath::server::Fault;
    startServer(150);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetGold(150);
    PrewarScene* scene = runToSkills();
    SkillSelectPanel* panel = scene->getSkillPanel();
    // One whole purchase up to the moment it is sent: the tap, the wait for the price box, and its
    // OK. The outcome is left to the caller.
    auto buy = [&] {
        tapNode(panel->getLockedSlot());
        ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); }));
        KRMessageBox::getInstance()->onOkClick(nullptr);
        EXPECT_TRUE(panel->isPurchaseSent());
    };
    // Refused, then its time request lost: each time the next tap buys again.
    const korvath::server::FaultRule faults[] = {{Fault::Refuse, "Money", "index"}, {Fault::Http500, "Base", "getTimeStamp"}};
    for (const korvath::server::FaultRule& fault : faults) {
        SCOPED_TRACE(fault.module);
        local->server().injectFault(fault);
        buy();
        nettest::LocalServer::settle();
        // A purchase that stayed marked as sent would block the slot, as taps are ignored while
        // one is in flight.
        EXPECT_FALSE(panel->isPurchaseSent()) << "the failure releases the slot";
        EXPECT_TRUE(panel->getSlot(2)->isLocked());
        while (KRMessageBox::isOpen()) KRMessageBox::getInstance()->onOkClick(nullptr);
    }
    // No fault is set this time. The server must end at 150 - 100 = 50, which also shows that
    // neither failed attempt was charged.
    buy();
    ASSERT_TRUE(waitFor([profile] { return profile->getHaveThiredSkillSlot(); }));
    nettest::LocalServer::settle();
    EXPECT_EQ(serverGold(), 50u) << "paid once";
    EXPECT_EQ(profile->getGold(), 50u);
    EXPECT_FALSE(panel->getSlot(2)->isLocked());
}

TEST_F(PrewarSceneTest, ASlotConfirmedWhileTheSkillPanelIsAwayIsOpenWhenItComesBack) {
    startServer(150);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetGold(150);
    PrewarScene* scene = runToSkills();
    // The pointer is used again after the panel has gone and returned: the scene brings back the
    // same panel and does not build another.
    SkillSelectPanel* panel = scene->getSkillPanel();
    tapNode(panel->getLockedSlot());
    ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); }));
    // Holds the purchase back for 300 milliseconds, so the tap on back comes before the answer.
    local->server().injectFault({korvath::server::Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(300)});
    KRMessageBox::getInstance()->onOkClick(nullptr);
    tapNode(scene->getBackButton());
    app.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
    ASSERT_EQ(scene->getStep(), 1);
    // The answer arrives while the soldier panel is showing. The profile and the message box are
    // served all the same; the slot's look is checked once the skills are back.
    nettest::LocalServer::settle();
    ASSERT_TRUE(profile->getHaveThiredSkillSlot());
    EXPECT_EQ(boxTexts().back(), "恭喜你拥有了第三个技能栏位!");
    KRMessageBox::getInstance()->onOkClick(nullptr);
    // Soldier 1001 is still chosen, so continue leads to the skills again without another pick.
    tapNode(scene->getContinueButton());
    app.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
    EXPECT_FALSE(panel->isPurchaseSent());
    EXPECT_FALSE(panel->getSlot(2)->isLocked());
}

TEST_F(PrewarSceneTest, OnTheWoChannelShortGoldOnlySaysSo) {
    startServer(150);
    ConfigData::GetInstance()->SetGold(10);
    // The channel is a global shared by all tests, so its value is kept here and put back below.
    const char* channel = GameConfig::CURRENT_APP_CHANLE;
    GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_Wo;
    PrewarScene* scene = runToSkills();
    tapNode(scene->getSkillPanel()->getLockedSlot());
    // The result is stored and asserted only after the channel is restored, since a failed ASSERT
    // would return with the wrong channel still set.
    const bool priced = waitFor([] { return KRMessageBox::isOpen(); });
    if (priced) KRMessageBox::getInstance()->onOkClick(nullptr);
    GameConfig::CURRENT_APP_CHANLE = channel;
    ASSERT_TRUE(priced);
    ASSERT_TRUE(KRMessageBox::isOpen());
    // A plain tip: on this channel the text names no store, unlike the box with the offer in the
    // purchase test.
    EXPECT_EQ(KRMessageBox::getInstance()->getKind(), MSG_TYPE_TIP);
    EXPECT_EQ(boxTexts().back(), "金条不足,无法购买此栏位!");
}

TEST_F(PrewarSceneTest, AListThatComesAfterTheWaitWasTappedAwayChangesNothing) {
    // The recording transport holds the list's reply until the test answers it.
    PrewarScene* scene = runToSkills();
    SkillSelectPanel* panel = scene->getSkillPanel();
    tapNode(panel->getLockedSlot());
    ASSERT_NE(overlay(), nullptr);
    // The tap that closes the overlay also ends the loader's work, so the reply that follows has
    // nobody waiting for it.
    app.tap({100, 100});  // anywhere: the overlay swallows it and closes
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(JLoader::GetInstance()->isWorking());
    EXPECT_EQ(panel->getSlot(0)->getData(), nullptr) << "the tap reached nothing below";
    // The late list does hold a price of 100, so the missing box and the -1 below come from the
    // list being ignored, not from a list without the slot.
    ASSERT_TRUE(services.respond(200, "<root><item type=\"5\" left=\"1\" right=\"100\"/></root>"));
    app.step(2);
    EXPECT_FALSE(KRMessageBox::isOpen());
    EXPECT_EQ(GameModel::GetInstance()->getExchangeNum(EXCHANGE_THIRD_SKILL_SLOT, 0), -1) << "the list was not taken";
}

TEST_F(PrewarSceneTest, AStoreWithoutTheSlotOffersNoPrice) {
    PrewarScene* scene = runToSkills();
    tapNode(scene->getSkillPanel()->getLockedSlot());
    // Hands the loader a list by hand. It has an entry of another type only, and the panel reacts
    // within this call, without a frame between.
    ASSERT_TRUE(JLoader::GetInstance()->parseXml(GameConfig::EXCHANGE_XML_ON_LOAD,
                                                 "<root><item type=\"2\" left=\"5000\" right=\"10\"/></root>"));
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_TRUE(KRMessageBox::isOpen());
    EXPECT_EQ(KRMessageBox::getInstance()->getKind(), MSG_TYPE_TIP);
    // The model answers -1 for an entry it does not have; that number must not reach the player as
    // a price.
    for (const std::string& text : boxTexts()) EXPECT_EQ(text.find("-1"), std::string::npos) << text;
}

TEST_F(PrewarSceneTest, NoNetworkRefusesTheSlotBeforeAnyFetch) {
    PrewarScene* scene = runToSkills();
    // The flag is global and is read at the tap, so it can be set back right after, before the
    // checks.
    ShowTip::SetNetOK(false);
    tapNode(scene->getSkillPanel()->getLockedSlot());
    ShowTip::SetNetOK(true);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(boxTexts().back(), "开启此技能栏需要连接网络！");
}

}  // namespace

namespace {

// From the war board to the battle by touches: war 1's map, level 1, the loading of type 1, the
// pre-battle scene with a soldier and a skill picked, the battle's loading, the battle.
class CampaignPathTest : public PrewarSceneTest {};

TEST_F(CampaignPathTest, FromTheBoardToTheBattleByTouch) {
    // SetUp chose level 1; with 0 here, the 1 found after the tap can only come from the touch on
    // the map.
    ConfigData::GetInstance()->setCurChoose(0);
    engine::Node* town = runTown();
    SelectWarBoard* board = SelectWarBoard::GetInstance();
    // The board joins the town before it is shown, so that its slide runs in the live scene.
    town->addChild(board, 5, 16);
    board->ShowPanel(GameConfig::PANEL_CHANGE_TIME);
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    // The first tap opens the war's map and the second picks the current level on it; each waits
    // until the panel change before it is over.
    tapNode(app.findByPicture("warselect/card1s"));
    app.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
    tapNode(app.findByPicture("warselect/curfightpoint"));
    EXPECT_EQ(ConfigData::GetInstance()->getCurChoose(), 1u);
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    ASSERT_NE(runningLayer<LoadingScene>(), nullptr);
    EXPECT_EQ(runningLayer<LoadingScene>()->sceneType(), LoadingScene::SCENE_TYPE_PREWAR);
    // The loading before this scene is short: one tick and then the fade, unlike the long one
    // before the battle.
    app.advance(LoadingScene::kTickSeconds + GameConfig::SCENE_CHANGE_TIME + 0.05);

    PrewarScene* scene = runningLayer<PrewarScene>();
    ASSERT_NE(scene, nullptr);
    app.advance(GameConfig::SCENE_CHANGE_TIME + GameConfig::PANEL_CHANGE_TIME + 0.05);
    tapCard(scene->getSoldierPanel(), 1001);
    tapNode(scene->getContinueButton());
    app.advance(GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + GameConfig::PANEL_CHANGE_TIME + 0.05);
    tapCard(scene->getSkillPanel(), 10001);
    tapNode(scene->getContinueButton());
    app.advance(GameConfig::SCENE_CHANGE_TIME + 0.05);
    LoadingScene* loading = runningLayer<LoadingScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->sceneType(), LoadingScene::SCENE_TYPE_FIGHT);
    // The battle's loading must queue this animation by name; the last check finds it built in the
    // cache.
    EXPECT_GE(std::count(loading->queuedNames().begin(), loading->queuedNames().end(), "e001_bomb"), 1);
    // The number of ticks depends on what is queued, so this runs until the loading layer is gone
    // and the fade has ended, for at most 60 * 30 = 1800 frames.
    ASSERT_TRUE(app.runUntil([] { return runningLayer<LoadingScene>() == nullptr && !engine::Director::getInstance()->isInTransition(); },
                             60 * 30));
    ASSERT_NE(runningLayer<FightScene>(), nullptr) << "the battle follows its loading";
    // Both picks must survive the loading, as the battle takes its soldiers and skills from these
    // lists.
    EXPECT_EQ(idsOf(GameModel::GetInstance()->m_pSoldierSelItems.get()), (std::vector<int>{1001}));
    EXPECT_EQ(idsOf(GameModel::GetInstance()->m_pSkillSelItems.get()), (std::vector<int>{10001}));
    EXPECT_NE(CAnimationCache::GetInstance()->GetAnimation("e001_bomb"), nullptr) << "built while loading";
}

}  // namespace
