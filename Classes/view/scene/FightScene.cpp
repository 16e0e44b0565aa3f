/*
 * Runs one battle from set-up to exit, driven mostly by notifications. init picks the level and
 * builds the battlefield, then either plays the opening dialogue or goes straight to
 * beginStoryComplete, which starts the music, HUD and model and registers the battle's observers.
 * From then on the result, the end of the battle and the requests to leave arrive as
 * notifications. The child layers are held by weak references, so each use checks for null, and
 * onExit undoes the observers and the battle's shared state.
 */
#include "view/scene/FightScene.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/BattleContext.h"
#include "view/map/CBaseEntity.h"
#include "view/map/FightLayer.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/RestartFightScene.h"
#include "view/scene/SceneFade.h"
#include "view/scene/TownScene.h"
#include "view/story/LevelStory.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightUILayer.h"
#include "vo/AssertBox.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

namespace {

constexpr float kSoundStep = 0.08f;
const char* const kSoundKey = "UpdatePlaySound";
constexpr float kOpeningCameraX = 2560;

// onExit removes observers by these names. An observer added to this class needs its name here
// too, or its callback could be called with a `this` that is gone.
const char* const kObserved[] = {
    "lvl_Begin_Story_complete",          "ShowFightResultEvent",           "FightUILayer::onChangeToPrewarScene",
    "FightUILayer::onRestartScene",      "FightUILayer::onChangeToTownScene", "fightOver",
    "lvlEndStoryCompelte",
};

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

// Accepts either integer class. Null or any other object gives 0, which onFightOver takes as a
// lost battle.
int intValue(const engine::Ref* object) {
    if (const auto* number = dynamic_cast<const engine::Integer*>(object)) return number->getValue();
    if (const auto* number = dynamic_cast<const KrInteger*>(object)) return number->getValue();
    return 0;
}

}  // namespace

engine::Scene* FightScene::scene() {
    FightScene* layer = create();
    if (!layer) {
        // Without the level there is no battle: back to the board the player came from.
        if (engine::Scene* board = TownScene::BackToWarSelect(static_cast<int>(ConfigData::GetInstance()->getCurChoose())))
            return board;
        return TownScene::scene();
    }
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    scene->addChild(layer);
    return scene;
}

FightScene* FightScene::create() { return engine::createAutoreleased<FightScene>(); }

FightScene::~FightScene() {
    // The reference is weak, so a battlefield that is already gone reads as null, and one without
    // a parent needs no removal.
    if (FightLayer* layer = m_pFightLayer.get(); layer && layer->getParent()) layer->removeFromParentAndCleanup(true);
}

bool FightScene::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    m_iMapId = 1;
    ConfigData* profile = ConfigData::GetInstance();
    // Endless mode is tested first and so wins if both flags are set. Both special modes leave the
    // map at 1, which goes to the battlefield and also decides the music.
    if (GameConfig::IsEndlessMode) {
        m_iBattleID = 1;
        m_iLevelIndex = 1;
    } else if (GameConfig::IsRushMode) {
        m_iBattleID = GameConfig::RUSH_BATTLE_ID;
        m_iLevelIndex = profile->getLevelRushID();
    } else {
        // A choice of 0 keeps map 1.
        if (profile->getCurChoose() != 0) m_iMapId = static_cast<int>(profile->getCurChoose());
        m_iBattleID = ConfigData::GetWarId(m_iMapId);
        m_iLevelIndex = ConfigData::GetCurWarChapter(m_iMapId);
    }

    FightLayer* battlefield = FightLayer::create();
    if (!battlefield) return false;
    addChild(battlefield);
    m_pFightLayer = battlefield;
    battlefield->SetMapId(m_iMapId);
    battlefield->showBg();

    const CKrLevelInfo* level = catalogue()->GetBattleLevelDataInfo(m_iBattleID, m_iLevelIndex);
    if (!level) {
        ShowAssertBox("FightScene", "init", __LINE__);
        // Returning false makes the creation fail, and scene() then sends the player back to the
        // board.
        return false;
    }
    m_iBeginStoryID = level->m_iBeginStory;
    m_iEndStoryID = level->m_iEndStory;

    if (m_iBeginStoryID != 0) {
        // Holds the view at a fixed spot during the dialogue; beginStoryComplete moves it to the
        // start position.
        battlefield->setMapPosByMainPlayer(static_cast<int>(kOpeningCameraX));
        // The observer is registered before the story starts, so an early completion is not
        // missed.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](engine::Ref*) { beginStoryComplete(); }, GameConfig::LEVEL_BEGIN_STORY_COMPELTE);
        startStory(m_iBeginStoryID, true);
    } else {
        // Without an opening dialogue the whole battle is set up inside init, that is, before
        // onEnter runs.
        beginStoryComplete();
    }
    return true;
}

void FightScene::startStory(int storyId, bool beforeBattle) {
    LevelStory* story = LevelStory::create();
    if (!story) return;
    addChild(story);
    // The slot is filled before the story gets its ID, so removeStory can find the story even if
    // it completes at once.
    m_pLevelStory = story;
    story->setStoryID(storyId, beforeBattle);
}

// Does nothing when no story is open, which is the case when beginStoryComplete is called straight
// from init.
void FightScene::removeStory() {
    if (LevelStory* story = m_pLevelStory.get()) story->removeFromParentAndCleanup(true);
    m_pLevelStory = nullptr;
}

void FightScene::beginStoryComplete() {
    FightLayer* battlefield = m_pFightLayer.get();
    if (!battlefield) return;
    battlefield->setMapStartPos();
    CSound* sound = CSound::GetInstance();
    // The war number is padded to three digits: war 7 plays Music/FightSceneBg007.mp3.
    sound->PlayMusic(tools::formatString("Music/FightSceneBg%.3d.mp3", ConfigData::GetWarId(m_iMapId)));
    // A std::string must not be built from null, so a hero without a sound is skipped.
    if (const char* heroSound = catalogue()->GetSoundFileName(GameConfig::MAIN_PLAYER_ID)) sound->PlaySound(std::string(heroSound));
    removeStory();
    battlefield->logicRun();

    GameModel* model = GameModel::GetInstance();
    // The points are cleared before the HUD and the fight map are created, so both start from 0.
    model->m_iFightPoint = 0;
    if (FightUILayer* hud = FightUILayer::create()) {
        addChild(hud);
        m_pFightUILayer = hud;
    }
    model->CreateFightMap(battlefield, m_iBattleID, m_iLevelIndex);

    // These are registered only now, so a result or a request to leave has no effect here during
    // the opening dialogue. In the three leaving callbacks the next scene is built first, as the
    // argument, and only then does leaveFor stop the battle.
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](engine::Ref* record) { onShowFightResultEvent(record); },
                       ShowFightResultEvent::SHOW_FIGHT_RESULT);
    center.addObserver(this, [this](engine::Ref*) { leaveFor(PrewarScene::scene()); }, "FightUILayer::onChangeToPrewarScene");
    center.addObserver(this, [this](engine::Ref*) { leaveFor(RestartFightScene::scene()); }, "FightUILayer::onRestartScene");
    center.addObserver(this, [this](engine::Ref*) { leaveFor(TownScene::scene()); }, "FightUILayer::onChangeToTownScene");
    center.addObserver(this, [this](engine::Ref* win) { onFightOver(win); }, "fightOver");
    CSingleton<CTeachingMgr>::instance()->TriggerFightSceneStartTutorial(this);
}

void FightScene::onEnter() {
    GameModel* model = GameModel::GetInstance();
    if (GameConfig::IsEndlessMode) {
        EndlessData* snapshot = EndlessData::GetInstance();
        // Only a new endless run starts its score at 0; a continued one keeps it.
        if (snapshot->GetEndlessModeType() == ENDLESS_NEW) ConfigData::GetInstance()->setEndlessScore(0);
        model->SetUniqueID(0);
        snapshot->InitFightProgressData();
    }
    GameConfig::NeedUpdateFightData = true;
    model->m_bAttackCountdown = false;
    model->m_fRemainTime = 0;
    engine::Layer::onEnter();
    schedule(kSoundKey, [](float) { UpdatePlaySound(); }, kSoundStep);
}

void FightScene::UpdatePlaySound() { BattleContext::Get().PlayDueSounds(); }

void FightScene::onShowFightResultEvent(engine::Ref* object) {
    const auto* record = dynamic_cast<const ShowFightResultEvent*>(object);
    // A notification without a proper result record is ignored.
    if (!record) return;
    CSingleton<CTeachingMgr>::instance()->OnNotifyGameOver(record->win != 0);
    // Lowers the music under the result panel; leaveFor sets it back to full.
    CSound::GetInstance()->setMusiceVolume(0.5f);
    if (CFightResultUILayer* panel = CFightResultUILayer::create()) {
        addChild(panel, 0, kResultTag);
        m_pResultLayer = panel;
        panel->ShowResult(record);
    }
    if (GameConfig::IsEndlessMode && record->win == 0) {
        EndlessData* snapshot = EndlessData::GetInstance();
        // The flag is cleared before the save, so a lost endless run is written with it off.
        snapshot->setSaved(false);
        snapshot->SaveCurFightData();
    }
}

void FightScene::onFightOver(engine::Ref* winFlag) {
    // The HUD and the result panel go before the closing dialogue, and their slots are emptied
    // with them.
    if (engine::Layer* hud = m_pFightUILayer.get()) hud->removeFromParentAndCleanup(true);
    if (engine::Layer* result = m_pResultLayer.get()) result->removeFromParentAndCleanup(true);
    m_pFightUILayer = nullptr;
    m_pResultLayer = nullptr;
    // A defeat replaces the level's closing story, even when the level has none, so a lost battle
    // does not take the direct way out below unless the fail story's ID is 0.
    if (intValue(winFlag) == 0) m_iEndStoryID = GameConfig::storyNodeID_Fail;
    if (m_iEndStoryID == 0) {
        endStoryComplete();
        return;
    }
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref*) { endStoryComplete(); }, GameConfig::LEVEL_END_STORY_COMPLETE);
    startStory(m_iEndStoryID, false);
}

void FightScene::endStoryComplete() {
    removeStory();
    if (!GameConfig::IsRushMode) {
        // Outside rush mode the change of scene is left to whoever observes this name.
        engine::NotificationCenter::getInstance().postNotification("GameBackToWarSelect");
        return;
    }
    fadeToScene(TownScene::BackToLevelRush());
}

void FightScene::leaveFor(engine::Scene* next) {
    if (FightLayer* battlefield = m_pFightLayer.get()) battlefield->stopLogicUpdate();
    CSound* sound = CSound::GetInstance();
    sound->StopMusic();
    sound->setMusiceVolume(1);
    fadeToScene(next);
}

void FightScene::onExit() {
    // The timer and the observers go first, so no callback arrives during the teardown. The
    // model's fight map and the entity sets are released while the child nodes are still attached,
    // and the children are removed after that.
    unschedule(kSoundKey);
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) center.removeObserver(this, name);
    GameModel::GetInstance()->ReleaseFightMap();
    CBaseEntity::DestroyAllSet();
    removeAllChildrenWithCleanup(true);
    engine::Layer::onExit();
    removeFromParentAndCleanup(true);
}
