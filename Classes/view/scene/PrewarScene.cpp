/*
 * Builds the pre-battle screen in init and then walks the player through two steps, kept in
 * m_iStep. A permitted tap on Continue or Back saves the selection and locks the buttons; if the
 * other panel is due, the current one hides and panelHideCompelte, scheduled for after the slide,
 * swaps them and unlocks. Both panels are held by reference here, so they outlive their removal
 * from the layer. Continue in step 2 ends by posting an event, and Back in step 1 fades to the
 * town's war-select board.
 */
#include "view/scene/PrewarScene.h"

#include "app/CGameScale.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "net/GameTimeModel.h"
#include "net/Platform.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/Enemy.h"
#include "view/map/CLowTexture.h"
#include "view/scene/CurrentLevel.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/scene/SceneFade.h"
#include "view/scene/TownScene.h"
#include "view/ui/SkillSelectPanel.h"
#include "view/ui/SoldierSelectPanel.h"
#include "view/widget/MyMenu.h"
#include "view/widget/StrokeLabel.h"
#include "vo/ConfigData.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kClickSound = 1000001;
constexpr const char* kMusic = "Music/TownSceneBg001.mp3";
constexpr int kEndlessMap = 3;

// Where the level's enemies stand: (height d, distance e from the right edge) by list position;
// the ninth and later share the last place.
constexpr float kEnemyPlaces[][2] = {{190, 220}, {280, 230}, {370, 220}, {200, 160}, {290, 140},
                                     {380, 160}, {190, 170}, {280, 180}, {370, 170}};

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

// Stretches each axis on its own, so the proportions may change: a 960 by 640 picture in a 1920 by
// 1080 window gets the scales 2 and 1.6875. A picture without size keeps its scale, which avoids a
// division by zero.
void fillWindow(engine::Sprite* sprite) {
    const engine::Size win = winSize();
    const engine::Size size = sprite->getContentSize();
    sprite->setPosition({win.width / 2, win.height / 2});
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(win.width / size.width);
        sprite->setScaleY(win.height / size.height);
    }
}

// One enemy of the level, standing idle on the enemy side, facing left; null without a unit row.
Enemy* levelEnemy(int unitId) {
    if (!CAllInfoData::instance()->GetUpCharacter(unitId, 1)) return nullptr;
    Enemy* enemy = Enemy::create();
    enemy->LoadSetting(unitId, 1);
    enemy->SetCampDir(CBaseEntity::FACE_LEFT);
    enemy->SetSide(CBaseCharacter::SIDE_ENEMY);
    enemy->PlayActById(CBaseCharacter::ACT_IDLE);
    return enemy;
}

}  // namespace

engine::Scene* PrewarScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PrewarScene* layer = create()) scene->addChild(layer);
    return scene;
}

PrewarScene* PrewarScene::create() { return engine::createAutoreleased<PrewarScene>(); }

bool PrewarScene::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    schedule("onUpdate", [this](float dt) { onUpdate(dt); }, kTimeTickSeconds);
    // Comes before the first picture is made, so the purge cannot hit what is built below.
    LoadingScene::PurgeCaches();
    const engine::Size win = winSize();
    const CLowTexture lowTextures;
    addBackdrop();

    auto* cont = engine::MenuItemImage::create("SoldierSkillSelect/ContinueBtn", "SoldierSkillSelect/ContinueBtnCur",
                                               [this](engine::Ref* sender) { continueBtnTouchCallback(sender); }, true);
    auto* back = engine::MenuItemImage::create("SoldierSkillSelect/BackBtn", "SoldierSkillSelect/BackBtnCur",
                                               [this](engine::Ref* sender) { backBtnTouchCallback(sender); }, true);
    auto* menu = MyMenu::create();
    menu->setPosition({0, 0});
    if (cont) {
        cont->setScale(CGameScale::ms_fScaleRatioUI);
        cont->setAnchorPoint({1, 0});
        cont->setPosition({win.width - 10, 50});
        menu->addChild(cont);
        m_pContinueBtn = cont;
    }
    if (back) {
        back->setScale(CGameScale::ms_fScaleRatioUI);
        back->setAnchorPoint({1, 1});
        back->setPosition({win.width - 10, win.height - 20});
        menu->addChild(back);
        m_pBackBtn = back;
    }
    // The window height as depth puts the menu above the enemies, whose depths are that height
    // less their own.
    addChild(menu, int(win.height), kMenuTag);

    auto* frame = engine::Sprite::create("SoldierSkillSelect/selectbg", true);
    if (frame) {
        fillWindow(frame);
        addChild(frame);
    }
    if (!GameConfig::IsEndlessMode) {
        showCurrentLevelEnemy();
        if (frame) {
            const ConfigData* profile = ConfigData::GetInstance();
            const int number = GameConfig::IsRushMode ? profile->getLevelRushID()
                                                      : ConfigData::GetCurWarChapter(int(profile->getCurChoose()));
            auto* caption = StrokeLabel::create("关卡", 50, {250, 220, 60}, {0.5f, 0.5f}, "STHeitiTC-Medium", {0, 0, 0});
            caption->setPosition({800, 600});
            // As a child of the stretched frame the caption is placed in the picture's own units
            // and scales with it.
            frame->addChild(caption);
            auto* label = StrokeLabel::create(std::to_string(number), 60, {255, 255, 255}, {0.5f, 0.5f}, "Arial-BoldMT",
                                              {0, 0, 0});
            label->setPosition({900, 600});
            frame->addChild(label);
        }
    }
    // The soldier panel is not built here but once the scene-change time has passed; until then
    // m_pSoldierPanel is null.
    scheduleOnce("selfShowComplete", [this](float) { selfShowComplete(); }, GameConfig::SCENE_CHANGE_TIME);
    CTeachingMgr::instance()->TriggerPrewarSceneStartTutorial(this);
    // Asked only after the trigger above, so that the answer takes a tutorial started there into
    // account.
    if (back) back->setVisible(!CTeachingMgr::instance()->IsPrewarSceneTutorialProgress());
    return true;
}

// Picks the map number, then stacks two pictures from its folder, B1 behind 1. Map 2 at night
// gives map/scene02_night/B1; endless mode has no record and so takes map 3 by day.
void PrewarScene::addBackdrop() {
    const CAllInfoData* data = CAllInfoData::instance();
    int map = kEndlessMap;
    const CKrLevelInfo* record = nullptr;
    if (!GameConfig::IsEndlessMode) {
        // A missing record (a broken pack) falls back to the first level's day map.
        record = currentLevelRecord();
        if (GameConfig::IsRushMode) {
            map = record && record->m_iRushScene != 0 ? record->m_iRushScene : 1;
        } else {
            const LevelRef ref = currentLevelRef();
            // In the normal mode the battle number doubles as the map number.
            map = data->GetBattleLevelDataInfo(ref.battle, ref.level) ? ref.battle : 1;
        }
    }
    const char* suffix = record && record->m_iNight == 1 ? "_night" : "";
    for (const char* layer : {"B1", "1"}) {
        if (auto* sprite = engine::Sprite::create(tools::formatString("map/scene%.2d%s/%s", map, suffix, layer), true)) {
            fillWindow(sprite);
            addChild(sprite);
        }
    }
}

void PrewarScene::showCurrentLevelEnemy() {
    const CKrLevelInfo* record = currentLevelRecord();
    if (!record || !record->m_pShowUnits) return;
    const engine::Size win = winSize();
    const float root = CGameScale::ms_fRootNodeScale;
    std::size_t i = 0;
    for (engine::Ref* entry : *record->m_pShowUnits) {
        // The index moves on even when the unit is skipped below, so a missing unit leaves its
        // place empty. The tenth entry has index 9, which is capped at 8.
        const float* place = kEnemyPlaces[std::min(i++, std::size(kEnemyPlaces) - 1)];
        Enemy* enemy = levelEnemy(static_cast<KrInteger*>(entry)->getValue());
        if (!enemy) continue;
        // Only the height is multiplied by the root scale; the distance from the right edge is
        // not. In a window 960 wide the first enemy gets x = 740.
        enemy->setPosition({float(int(win.width - place[1])), place[0] * root});
        enemy->setScale(root);
        // Enemies standing lower are drawn in front: in a window 640 high, height 190 gives depth
        // 450 and height 280 gives 360.
        addChild(enemy, int(win.height - place[0]));
        if (engine::Sprite* sprite = enemy->GetSprite()) sprite->setFlipX(true);
    }
}

void PrewarScene::onEnter() {
    CSound::GetInstance()->PlayMusic(kMusic);
    engine::Layer::onEnter();
}

void PrewarScene::onExit() {
    // init alone builds the menu and onEnter does not restore it, so this layer serves for one
    // stay on the stage.
    m_pSoldierPanel.reset();
    m_pSkillPanel.reset();
    removeChildByTag(kMenuTag);
    engine::Layer::onExit();
}

void PrewarScene::keyBackClicked() { Platform::showCloseDialog(); }

void PrewarScene::onUpdate(float) { GameTimeModel::GetInstance()->onUpdate(); }

// A panel that comes back must have been taken off the layer before. The casts pick the concrete
// type, since moveShow is called on that and not on the layer base.
void PrewarScene::showPanel(engine::Layer* panel) {
    if (!panel) return;
    addChild(panel, int(winSize().height));
    if (auto* soldiers = dynamic_cast<SoldierSelectPanel*>(panel)) soldiers->moveShow();
    if (auto* skills = dynamic_cast<SkillSelectPanel*>(panel)) skills->moveShow();
}

void PrewarScene::selfShowComplete() {
    m_pSoldierPanel = SoldierSelectPanel::create();
    if (!m_pSoldierPanel) {
        engine::Log::error("PrewarScene: the soldier panel could not be built");
        return;
    }
    showPanel(m_pSoldierPanel.get());
}

void PrewarScene::continueBtnTouchCallback(engine::Ref*) {
    if (!m_bEnableClick) return;
    CSound::GetInstance()->PlaySound(kClickSound);
    GameModel* model = GameModel::GetInstance();
    ConfigData* profile = ConfigData::GetInstance();
    bool veto = false;
    // An empty selection or a tutorial veto returns before anything is saved, hidden or locked, so
    // the player can simply tap again.
    if (m_iStep == 1) {
        if (model->m_pSoldierSelItems->empty()) {
            engine::Log::info("请至少选择一个兵种");
            return;
        }
        CTeachingMgr::instance()->OnContinued(1, veto);
        if (veto) return;
        profile->SaveSelectItem();
        // Stays locked until panelHideCompelte, so a second tap cannot start another swap during
        // the slide.
        SetEnableClick(false);
        // Still null when Continue is tapped before selfShowComplete has run.
        if (m_pSoldierPanel) m_pSoldierPanel->hide();
        scheduleOnce("panelHideCompelte", [this](float) { panelHideCompelte(); },
                     GameConfig::PANEL_CHANGE_TIME + kPanelSettleSeconds);
        PrewarSceneEvent* event = PrewarSceneEvent::create();
        event->eventName = PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN;
        event->payload = model->m_pSoldierSelItems.get();
        engine::NotificationCenter::getInstance().postNotification(event->eventName, event);
        return;
    }
    if (model->m_pSkillSelItems->empty()) {
        engine::Log::info("请至少选择一种技能");
        return;
    }
    CTeachingMgr::instance()->OnContinued(2, veto);
    if (veto) return;
    profile->SaveSelectItem();
    // No later step here enables the buttons again, so the event below is posted once.
    SetEnableClick(false);
    CSound::GetInstance()->StopMusic();
    if (m_pSkillPanel) m_pSkillPanel->removeFromParent();
    PrewarSceneEvent* event = PrewarSceneEvent::create();
    event->eventName = PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN;
    engine::NotificationCenter::getInstance().postNotification(event->eventName, event);
}

void PrewarScene::backBtnTouchCallback(engine::Ref*) {
    if (!m_bEnableClick) return;
    bool veto = false;
    CTeachingMgr::instance()->OnPrewarSceneBack(veto);
    if (veto) return;
    SetEnableClick(false);
    ConfigData* profile = ConfigData::GetInstance();
    // Step 2 goes back to the soldiers within this scene; step 1 leaves for the war-select board.
    if (m_iStep == 2) {
        CSound::GetInstance()->PlaySound(kClickSound);
        profile->SaveSelectItem();
        if (m_pSkillPanel) m_pSkillPanel->hide();
        scheduleOnce("panelHideCompelte", [this](float) { panelHideCompelte(); },
                     GameConfig::PANEL_CHANGE_TIME + kPanelSettleSeconds);
        return;
    }
    profile->SaveSelectItem();
    fadeToScene(TownScene::BackToWarSelect(int(profile->getCurChoose())));
}

void PrewarScene::panelHideCompelte() {
    // The step still names the panel that has just slid out.
    if (m_iStep == 1) {
        if (m_pSoldierPanel) {
            // Removal without cleanup keeps the panel fit to be added again, so its actions are
            // stopped by hand first.
            m_pSoldierPanel->stopAllActions();
            m_pSoldierPanel->removeFromParentAndCleanup(false);
        }
        // Built on the first pass only; later passes show the same panel again.
        if (!m_pSkillPanel) m_pSkillPanel = SkillSelectPanel::create();
        if (m_pSkillPanel) {
            showPanel(m_pSkillPanel.get());
            m_iStep = 2;
        } else {
            // Without a skill panel the soldier panel comes back and the step stays.
            engine::Log::error("PrewarScene: the skill panel could not be built");
            showPanel(m_pSoldierPanel.get());
        }
    } else {
        if (m_pSkillPanel) {
            m_pSkillPanel->stopAllActions();
            m_pSkillPanel->removeFromParentAndCleanup(false);
        }
        showPanel(m_pSoldierPanel.get());
        m_iStep = 1;
    }
    // Reached on both paths, also when the skill panel fails, so the buttons do not stay locked.
    SetEnableClick(true);
}
