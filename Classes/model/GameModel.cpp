/*
 * Keeps the state of the running battle and moves it on with a timer. CreateFightMap resets that
 * state and starts a timer node, which calls OnUpdate until ReleaseFightMap stops it. Each tick
 * refreshes the point ceiling, collects points from the layer, heals the hero and then, unless
 * paused, regenerates points and advances the waves or the endless mode. The mode flags in
 * GameConfig are global and are read again on each tick, so they must fit the battle that is
 * running.
 */
#include "model/GameModel.h"

#include "app/GameConfig.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "krDataInfo/CKrUpSkill.h"
#include "net/GameTimeModel.h"
#include "platform/TDCCMission.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CBaseEntity.h"
#include "view/map/FightLayer.h"
#include "view/scene/TimerNode.h"
#include "vo/AssertBox.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <algorithm>

namespace {

constexpr float kTickInterval = 0.1f;
// 20 ticks of 0.1 s: points regenerate every 2 s.
constexpr int kRegenerationTicks = 20;

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

std::string twoDigits(int n) { return tools::formatString(n < 10 ? "0%d" : "%d", n); }

}  // namespace

GameModel* GameModel::GetInstance() {
    // Made on the first call and not deleted here, so the pointer stays usable until the process
    // ends.
    static GameModel* s_instance = new GameModel();
    return s_instance;
}

GameModel::GameModel() : m_pSoldierSelItems(engine::Array::create()), m_pSkillSelItems(engine::Array::create()) {
    engine::Log::info("singleton GameModel created");
}

// Endless mode is tested first and wins if both flags are set. In campaign mode battle 3, level 7
// gives "第3战役第07关卡".
std::string GameModel::MissionName(int battleId, int levelIndex) {
    if (GameConfig::IsEndlessMode) return "无尽模式";
    if (GameConfig::IsRushMode) return "占天守第" + twoDigits(levelIndex) + "关卡";
    return tools::formatString("第%d战役第%s关卡", battleId, twoDigits(levelIndex).c_str());
}

bool GameModel::CreateFightMap(FightLayer* layer, int battleId, int levelIndex) {
    if (m_bFightRunning) return false;
    TDCCMission::onBegin(MissionName(battleId, levelIndex));
    m_iReviveCount = 0;

    if (TimerNode* timer = TimerNode::create()) {
        m_pTimerNode = timer;
        timer->SetScene(layer);
        timer->StartScheduler([this](float dt) { OnUpdate(dt); }, this, kTickInterval, false);
    } else {
        ShowAssertBox("GameModel", "CreateFightMap", __LINE__);
    }

    m_pFightLayer = layer;
    m_fFightTime = m_fHealTime = m_fHpUnchangedTime = m_fTimelineTime = 0;
    // The starting health is the baseline for HealHero, so the first tick does not mistake it for
    // a change.
    m_iLastHeroHp = layer ? layer->GetHeroBlood() : 0;
    m_iBattleID = battleId;
    m_iLevelIndex = levelIndex;
    m_bFinalWave = false;
    m_iNextWave = 0;
    m_bPause = false;  // a tutorial pause never outlives its battle
    // Nor a revive's freeze: a battle won within its five seconds takes the timer that ends it along.
    m_bEnemyFrozen = false;
    // Set before the records are looked up: after a false return for missing records the model
    // still counts as running, and ReleaseFightMap must be called before another start can
    // succeed.
    m_bFightRunning = true;

    const CKrLevelInfo* level = catalogue()->GetBattleAndLevelDataInfo(battleId)
                                    ? catalogue()->GetBattleLevelDataInfo(battleId, levelIndex)
                                    : nullptr;
    if (!level) {
        ShowAssertBox("GameModel", "CreateFightMap", __LINE__);
        return false;
    }
    int points = level->m_iStartPoints;
    if (GameConfig::IsRushMode) points += ConfigData::GetInstance()->getCurrentRushExchangeMotion();
    // In rush mode this ceiling stays for the whole battle; in the other modes the next tick
    // replaces it from the skill row, if there is one.
    m_iFightPoint = m_iMaxFightPoint = points;
    m_iTickCount = 0;
    m_iMapEndX = 0;
    return true;
}

void GameModel::ReleaseFightMap() {
    // The pointer is cleared after stopping, so a second call finds no timer and changes nothing.
    if (m_pTimerNode) {
        m_pTimerNode->StopScheduler();
        m_pTimerNode = nullptr;
    }
    m_bFightRunning = false;
}

const CKrUpSkill* GameModel::FightPointRow() {
    // A profile level of 0 is raised to 1, so the lookup starts from the first row.
    const int level = std::max(1, ConfigData::GetInstance()->GetCurLevelByID(GameConfig::SKILL_FIGHT_POINT));
    return catalogue()->GetUpSkill(GameConfig::SKILL_FIGHT_POINT, level);
}

// The points come as an argument, not from the field, because useFightPoint posts a value the
// field does not keep.
void GameModel::PostUpdatePoint(int points) const {
    FightPointIncreaseEvent* event = FightPointIncreaseEvent::create();
    event->curPoint = points;
    event->maxPoint = m_iMaxFightPoint;
    engine::NotificationCenter::getInstance().postNotification(FightPointIncreaseEvent::UPDATE_POINT, event);
}

void GameModel::OnUpdate(float dt) {
    if (!m_bFightRunning || CBaseEntity::m_bGameOver) return;
    FightLayer* layer = m_pFightLayer.get();

    CTeachingMgr* tutorial = CSingleton<CTeachingMgr>::instance();
    tutorial->OnPlayerPracticeTouch();
    tutorial->OnPlayerPracticeFighting(m_iNextWave);

    // A missing battle-point row leaves the ceiling and the regeneration as they are.
    const CKrUpSkill* pointRow = FightPointRow();
    if (!GameConfig::IsRushMode && pointRow) m_iMaxFightPoint = pointRow->GetParam(11);

    // The flag asks for one restore; clearing it keeps the next tick from restoring again.
    if (GameConfig::IsEndlessMode && GameConfig::NeedUpdateFightData) {
        RestoreEndless();
        GameConfig::NeedUpdateFightData = false;
    }

    m_fHealTime += dt;
    m_fTimelineTime += dt;
    m_fOnlineTimeAcc += dt;
    // This clock also runs while paused, and CreateFightMap does not reset it, so it carries over
    // from battle to battle.
    if (m_fOnlineTimeAcc >= 10) {
        GameTimeModel::GetInstance()->onUpdate();
        m_fOnlineTimeAcc = 0;
    }

    if (layer && layer->GetActPoint() != 0) {
        // With 95 points, 10 collected and a ceiling of 100, the result is 100. The layer's amount
        // is then cleared so the next tick does not add it again.
        m_iFightPoint = std::min(m_iFightPoint + layer->GetActPoint(), m_iMaxFightPoint);
        layer->ClearActPoint();
        PostUpdatePoint(m_iFightPoint);
    }

    HealHero(dt);
    // Read after HealHero, so a heal is part of the new baseline: going from 500 to 505 stores
    // 505, and the next tick sees unchanged health.
    if (layer) m_iLastHeroHp = layer->GetHeroBlood();

    // What stands above goes on during a pause, healing and collected points included;
    // regeneration, the fight clock and the spawning below wait.
    if (m_bPause) return;

    if (++m_iTickCount >= kRegenerationTicks) {
        m_iTickCount = 0;
        if (!GameConfig::IsRushMode && pointRow)
            m_iFightPoint = std::min(m_iFightPoint + pointRow->GetParam(10), m_iMaxFightPoint);
        PostUpdatePoint(m_iFightPoint);
    }

    m_fFightTime += dt;

    if (GameConfig::IsEndlessMode)
        UpdateEndless(dt);
    else
        UpdateWaves(dt);
}

void GameModel::useFightPoint(int cost) {
    m_iFightPoint -= cost;
    // Posted before the floor: with 3 points and a cost of 5, listeners get -2 while the field
    // ends at 0.
    PostUpdatePoint(m_iFightPoint);
    if (m_iFightPoint <= 0) m_iFightPoint = 0;
}

void GameModel::HealHero(float dt) {
    FightLayer* layer = m_pFightLayer.get();
    if (!layer || !layer->HasHero()) return;
    const int health = layer->GetHeroBlood();
    if (health != m_iLastHeroHp) {
        m_fHpUnchangedTime = 0;
        return;
    }
    m_fHpUnchangedTime += dt;
    // Healing needs 3 s of unchanged health and 1 s of allowance. The allowance also grows while
    // health is changing, so after a long fight several heals can follow on successive ticks.
    if (m_fHpUnchangedTime < 3 || m_fHealTime < 1) return;
    const int total = layer->GetHeroTotalBlood();
    // The heal always reads level 1 of its row; a missing row heals nothing.
    const CKrUpSkill* healRow = catalogue()->GetUpSkill(GameConfig::SKILL_RECOVER_BOLLD, 1);
    if (health < total && healRow) {
        engine::Log::info("======= 主角 回血一次  =========");
        layer->SetHeroBlood(std::min(total, health + HealAmount(total, healRow->GetParam(2))));
    }
    // Spent at full health too, so idle time there does not pile up. Subtracting 1 instead of
    // clearing keeps the fraction.
    m_fHealTime -= 1;
}

int GameModel::HealAmount(int totalHealth, int rate) {
    // Both factors become float before the multiplication, so a large product cannot overflow int.
    // 1000 health at rate 50 gives 5; 100 health gives 0.5 and so 0.
    const float amount = static_cast<float>(totalHealth) * static_cast<float>(rate) / 10000.0f;
    return amount < 1 ? 0 : static_cast<int>(amount);
}
