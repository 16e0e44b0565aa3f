/*
 * Takes a test from an empty app to a running battle and plays it. SetUp installs the services and
 * makes the content pack available, Choose fills the model's selection lists from the catalogue's
 * tables, and Enter sets the mode and changes scenes until the battle's HUD exists. Choose
 * therefore comes before Enter, and both rely on what SetUp prepared. The getters look their
 * objects up again on each call and keep no pointers, so they follow scene changes; the taps and
 * waits drive the same m_app.
 */
#include "HudFixture.h"

#include "support/battle/BattleRunner.h"
#include "support/battle/HudButtons.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "model/GameModel.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/RevivePanel.h"
#include "view/widget/JButton.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

namespace hudtest {

namespace {
CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

// An id without a level-up row gives an empty name, so Choose still adds the item, only without an
// icon.
std::string iconOf(int id) {
    const CKrLevelUpInfo* info = catalogue()->GetLevelUpDataInfo(id);
    return info ? info->m_strIcon : std::string();
}

}  // namespace

void HudFixture::SetUp() {
    m_services = std::make_unique<testsupport::HeadlessServices>(m_app);
    // GTEST_SKIP returns from SetUp here, so the lines below and the test body do not run, while
    // TearDown still does.
    if (!battlesupport::UseContentPack(m_app)) GTEST_SKIP() << "no content pack";
    engine::Random::setMasterSeed(7);
    // The loading scene puts the digit sheet in place before a battle.
    GameModel::AddNumberSetPlist();
}

void HudFixture::TearDown() {
    // These flags are static and outlive the fixture; a flag left set would change the mode of the
    // next test in the same process.
    GameConfig::IsAttackMode = GameConfig::IsEndlessMode = GameConfig::IsRushMode = false;
    catalogue()->Unload();
}

// Replaces the earlier selection, as the lists are cleared first. A missing table row fails the
// test but returns only from this method, leaving the lists partly filled while the caller goes
// on.
void HudFixture::Choose(const std::vector<int>& soldiers, const std::vector<int>& skills) {
    GameModel* model = GameModel::GetInstance();
    ConfigData* profile = ConfigData::GetInstance();
    model->ClearSoliderAndSkillSelItem();
    for (int id : soldiers) {
        // Level 0 in the profile is raised to 1 so that the first row is used; level 3 reads row
        // 3.
        const CKrUpCharacter* row = catalogue()->GetUpCharacter(id, std::max(1, profile->GetCurLevelByID(id)));
        ASSERT_NE(row, nullptr) << id;
        auto* icon = new SoldierIconVO();
        icon->id = id;
        icon->iconName = iconOf(id);
        icon->callCooldown = row->GetValue(CKrUpCharacter::CALL_COOLDOWN);
        icon->callCost = row->GetValue(CKrUpCharacter::CALL_COST);
        model->addSoliderSelItem(icon);
    }
    for (int id : skills) {
        const int level = std::max(1, profile->GetCurLevelByID(id));
        const CKrUpSkill* row = catalogue()->GetUpSkill(id, level);
        ASSERT_NE(row, nullptr) << id;
        auto* icon = new SkillIconVO();
        icon->id = id;
        icon->iconName = iconOf(id);
        icon->level = level;
        icon->cooldown = row->GetParam(1);
        model->addSkillSelItem(icon);
    }
}

bool HudFixture::Enter(Mode mode, int level) {
    // Campaign matches none of the three comparisons, so it runs with every flag false; the other
    // modes set one.
    GameConfig::IsAttackMode = mode == Mode::Attack;
    GameConfig::IsEndlessMode = mode == Mode::Endless;
    GameConfig::IsRushMode = mode == Mode::Rush;
    ConfigData* profile = ConfigData::GetInstance();
    // Rush keeps its level in a profile field of its own; the other modes share the current
    // choice.
    if (mode == Mode::Rush)
        profile->setLevelRushID(level);
    else
        profile->setCurChoose(static_cast<uint32_t>(level));
    if (mode == Mode::Endless) {
        EndlessData::GetInstance()->InitLastFightData();
        EndlessData::GetInstance()->SetEndlessType(ENDLESS_NEW);
    }
    // replaceScene needs a scene to replace, so the first battle of an app starts the director
    // instead. The frame run after each change puts the blank scene in place before the battle
    // scene is created, and gives the battle a frame before its HUD is looked for.
    if (!m_app.director().getRunningScene())
        m_app.director().runWithScene(engine::Scene::create());
    else
        m_app.director().replaceScene(engine::Scene::create());
    m_app.step();
    m_app.director().replaceScene(FightScene::scene());
    m_app.step();
    return hud() != nullptr;
}

FightScene* HudFixture::scene() const { return battlesupport::RunningFightScene(m_app); }

FightLayer* HudFixture::battlefield() const { return scene() ? scene()->GetFightLayer() : nullptr; }

FightUILayer* HudFixture::hud() const { return battlesupport::RunningHud(m_app); }

RevivePanel* HudFixture::revivePanel() const { return battlesupport::RunningRevivePanel(); }

CFightResultUILayer* HudFixture::resultPanel() const { return battlesupport::RunningResultPanel(m_app); }

std::vector<engine::MenuItemSprite*> HudFixture::soldierItems() const { return battlesupport::SoldierButtons(hud()); }

std::vector<engine::MenuItemSprite*> HudFixture::skillItems() const { return battlesupport::SkillButtons(hud()); }

void HudFixture::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    m_app.tap(testsupport::HeadlessApp::worldCenter(node));
    m_app.step();
}

void HudFixture::tapButton(const JButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->getChildren().empty());
    battlesupport::TapButtonFace(m_app, button);
    m_app.step();
}

void HudFixture::FellHero() {
    FightLayer* layer = battlefield();
    ASSERT_NE(layer, nullptr);
    CMainPlayer* hero = layer->GetMainPlayer();
    ASSERT_NE(hero, nullptr);
    // One point more than the blood left, so 81 against 80.
    hero->beHurt(hero->GetBlood() + 1);
    m_app.advance(4.5);
}

bool HudFixture::RunUntilResult(double seconds) {
    // The limit is counted in frames at 60 a second and cut to a whole number: 2.5 seconds gives
    // 150 frames, 0.01 gives none.
    return m_app.runUntil([this] { return resultPanel() != nullptr; }, static_cast<int>(seconds * 60));
}

}  // namespace hudtest
