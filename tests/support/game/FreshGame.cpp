#include "support/game/FreshGame.h"

#include "support/HeadlessApp.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/ActionManager.h"
#include "engine/Analytics.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/MainThread.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "krDataInfo/CAllInfoData.h"
#include "model/GameModel.h"
#include "net/GameTimeModel.h"
#include "net/MsgReqRes.h"
#include "net/ShareAwards.h"
#include "tools/DirtyWordFilter.h"
#include "view/Teaching/CTeachingData.h"
#include "view/map/BattleContext.h"
#include "view/map/CAnimationCache.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/sign/ViewContainer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <memory>
#include <tuple>

namespace testsupport {

namespace {

// A value singleton built anew where it lives: everything it holds goes, every field takes its
// first value.
template <class T>
void rebuild(T* instance) {
    std::destroy_at(instance);
    std::construct_at(instance);
}

void resetModes() {
    GameConfig::IsTeaching = false;
    GameConfig::IsEndlessMode = false;
    GameConfig::IsAttackMode = false;
    GameConfig::IsRushMode = false;
    GameConfig::NeedUpdateFightData = false;
    GameConfig::IsCurWarNew = false;
    GameConfig::LEVEL_RUSH_PANEL_SHOW = false;
    GameConfig::ENDLESS_PANEL_SHOW = false;
    GameConfig::CURRENT_PAYMENT = GameConfig::PAYMENT_SELF_RUN;
}

// The battle model's constructor is its own, so its fields are set back one by one: the store's
// list, the payment order and the activity switch the server lists gave it, then the battle's.
void resetBattleModel() {
    GameModel* model = GameModel::GetInstance();
    model->setExchangeList(nullptr);
    model->setCrtPayOrderIDNull();
    model->setActivityIsOpen(false);
    model->setActivityInfo(nullptr);
    model->ReleaseFightMap();
    model->ClearSoliderAndSkillSelItem();
    model->m_iFightPoint = model->m_iMaxFightPoint = model->m_iTickCount = 0;
    model->m_bEnemyFrozen = false;
    model->m_iUniqueID = model->m_iMapEndX = 0;
    model->m_fOnlineTimeAcc = 0;
    model->m_iReviveCount = 0;
    model->m_pFightLayer = nullptr;
    model->m_fFightTime = model->m_fHealTime = model->m_fHpUnchangedTime = model->m_fTimelineTime = 0;
    model->m_iLastHeroHp = model->m_iBattleID = model->m_iLevelIndex = 0;
    model->m_bFinalWave = false;
    model->m_iNextWave = 0;
    model->m_bPause = false;
    model->m_iEndlessStep = 1;
    model->m_icurTime = model->m_fEndlessSpawnTime = 0;
    model->m_bAttackCountdown = false;
    model->m_fRemainTime = 0;
    BattleContext& battle = BattleContext::Get();
    battle.EndBattle();
    battle.m_bGameOver = false;
}

auto scaleFields() {
    return std::tie(CGameScale::ms_iDeviceWidth, CGameScale::ms_iDeviceHeight, CGameScale::ms_fScaleX,
                    CGameScale::ms_fScaleY, CGameScale::ms_fDesignResolutionX, CGameScale::ms_fDesignResolutionY,
                    CGameScale::ms_fRootNodeScale, CGameScale::minPlayerX, CGameScale::maxPlayerX,
                    CGameScale::ms_fScaleRatioUI);
}
// The window's scale as a new process has it, before an app sets it from its window.
const auto kNewProcessScale = std::apply([](auto... field) { return std::make_tuple(field...); }, scaleFields());

void resetEngineCaches() {
    CAnimationCache::Destroy();
    engine::AnimationCache::getInstance().removeUnusedAnimations();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.clearTrace();
}

}  // namespace

void ResetGame() {
    // What the test autoreleased after its last frame goes as that frame's end would take it; it
    // could hold pictures and screens past the purge below.
    engine::AutoreleasePool::drain();
    // What was sent and not answered goes unheard, as nothing is in flight at launch; replies and
    // work already queued for the main thread are taken now, before the state they would touch is
    // rebuilt, rather than by the next test's first frame.
    engine::HttpClient::getInstance().cancelAll();
    engine::MainThread::drain();
    // The town's screens kept by their classes go with the town that showed them.
    CommonDialog::Close();
    ViewContainer::DestroyInstance();
    DialGameView::DestroyInstance();
    SelectWarBoard::DestroyInstance();
    resetModes();
    resetBattleModel();
    rebuild(ConfigData::GetInstance());
    rebuild(EndlessData::GetInstance());
    CSingleton<CTeachingData>::instance()->Fini();
    CSingleton<CAllInfoData>::instance()->Unload();
    DirtyWordFilter::m_wordList.clear();
    // The server link forgets the local server's port and its signing times, the online count its
    // tick phase; the network flag goes back up.
    GameTimeModel::DestroyInstance();
    MsgReqRes::GetInstance()->StartAfresh();
    ShowTip::SetNetOK(true);
    KRMessageBox::CloseMessageBox();
    KRMessageBox::clearShown();
    // A layer left registered for touches (a box, a dialog of a scene that went) would take the
    // next test's taps.
    engine::Director::getInstance()->getTouchDispatcher().removeAllDelegates();
    CSound::Destroy();
    // A fixture that ran a scene without an app would leave it as the next test's running scene.
    HeadlessApp::EndRunningScene();
    // Actions stopped when their nodes went are dropped by the next pass, which no frame runs
    // before the next test; they would keep their animations' pictures alive.
    engine::ActionManager& actions = engine::Director::getInstance()->getActionManager();
    actions.removeAllActions();
    actions.update(0);
    scaleFields() = kNewProcessScale;
    ShareAwards::GetInstance()->setShareKind(ShareAwards::SHARE_NONE);
    engine::Analytics::setInstance(nullptr);
    resetEngineCaches();
}

}  // namespace testsupport
