// The spawning half of the battle model's tick: the level's timed enemy groups with the attack
// countdown, and the weighted steps of endless mode with its snapshot.
#include "model/GameModel.h"

#include "app/GameConfig.h"
#include "app/events/BossNotifyEvent.h"
#include "app/events/WaveEnemyShoweEvent.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrBattleAndLevelInfo.h"
#include "krDataInfo/CKrDataDropItem.h"
#include "krDataInfo/CKrEndlessEnemyInfo.h"
#include "krDataInfo/CKrEndlessInfo.h"
#include "krDataInfo/CKrEndlessStep.h"
#include "krDataInfo/CKrEnemyAndBossCharInfo.h"
#include "krDataInfo/CKrEnemyAndBossInfo.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/FightLayer.h"
#include "vo/AssertBox.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <algorithm>

namespace {

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

// The battle is checked before its level is asked for, so an unknown battle gives null as an
// unknown level does.
const CKrLevelInfo* runningLevel(int battleId, int levelIndex) {
    if (!catalogue()->GetBattleAndLevelDataInfo(battleId)) return nullptr;
    return catalogue()->GetBattleLevelDataInfo(battleId, levelIndex);
}

engine::Random& spawnRandom() { return engine::Random::stream("spawn"); }

// Event times are in milliseconds while the timeline runs in seconds: a final wave at 60000 gives
// a total of 60010, and 12.5 seconds become 12500.
void postWaveShown(int groups, int finalWaveMs, float timelineSeconds) {
    WaveEnemyShoweEvent* event = WaveEnemyShoweEvent::create();
    event->groupCount = groups;
    event->totalTime = static_cast<float>(finalWaveMs + 10);
    event->curTime = timelineSeconds * 1000;
    engine::NotificationCenter::getInstance().postNotification(WaveEnemyShoweEvent::ONE_WAVE_ENEMY_SHOW, event);
}

}  // namespace

// The answer is the start time of the last group in milliseconds, so the groups must be stored in
// order of time. It is 0 when no fight runs or there is no group, and a fixed 1 in endless mode.
int GameModel::TimeOfFinalWave() const {
    if (!m_bFightRunning) return 0;
    if (GameConfig::IsEndlessMode) return 1;
    const CKrLevelInfo* level = runningLevel(m_iBattleID, m_iLevelIndex);
    if (!level) {
        ShowAssertBox("GameModel", "TimeOfFinalWave", __LINE__);
        return 0;
    }
    const engine::Array* groups = level->m_pGroups.get();
    if (!groups || groups->count() == 0) return 0;
    // The id of a group is its start time: UpdateWaves compares the same field with the fight time
    // in milliseconds.
    return groups->atAs<CKrEnemyAndBossInfo>(groups->count() - 1)->m_iId;
}

// A single enemy gets the fixed lane. Otherwise the number of enemies already on the field picks
// the random source, and a count equal to the limit still uses GetRandomLimitPosY.
float GameModel::EnemyLaneY(bool single) {
    if (single) return GameConfig::ROLE_POS_Y_4;
    const std::size_t enemies = FightLayer::EnemyCount();
    return enemies <= static_cast<std::size_t>(GameConfig::ENNEMY_COUNT_LIMIT) ? GameConfig::GetRandomLimitPosY()
                                                                             : GameConfig::GetRandomRolePosY();
}

// One campaign tick. The map end and the countdown flag are settled before any group is spawned,
// because SpawnCampaignEnemy reads both to choose a position.
void GameModel::UpdateWaves(float dt) {
    const CKrLevelInfo* level = runningLevel(m_iBattleID, m_iLevelIndex);
    if (!level) {
        ShowAssertBox("GameModel", "OnUpdate", __LINE__);
        return;
    }
    CKrDataDropItem drop;
    // Each enemy carries an equal share in whole numbers: 100 silver over 7 enemies is 14 each,
    // and the remaining 2 are not dropped. The test also keeps a level with no enemies from
    // dividing by zero.
    if (level->m_iEnemyCount > 0) {
        drop.m_iSilver = level->m_iDropSilver / level->m_iEnemyCount;
        drop.m_iPoints = level->m_iDropPoints / level->m_iEnemyCount;
    }
    // A zero leaves the map end as it was.
    if (level->m_iMapEndX != 0) m_iMapEndX = level->m_iMapEndX;

    if (level->IsAttackLevel()) {
        // The flag is lowered at the end of the tick, so the quota and the attack time are set
        // once for each time it is raised. It must be read here before that happens.
        if (GameConfig::NeedUpdateFightData) {
            // The quota is passed in eight bits, so an attack level may have at most 255 enemies.
            if (FightLayer* layer = m_pFightLayer.get()) layer->SetAttackQuota(static_cast<uint8_t>(level->m_iEnemyCount));
            m_fRemainTime = static_cast<float>(level->m_iAttackTime);
            m_bAttackCountdown = true;
        }
        // The starting tick already takes its dt off the full time. Nothing here stops the value
        // at zero.
        m_fRemainTime -= dt;
        engine::NotificationCenter::getInstance().postNotification("UpdateTime");
    }

    const engine::Array* groups = level->m_pGroups.get();
    const int groupCount = groups ? static_cast<int>(groups->count()) : 0;
    // At most one group is spawned per tick; if two are due together, the second follows on the
    // next tick. A group is not looked at until the one before it has gone out.
    if (m_iNextWave < groupCount) {
        const auto* group = groups->atAs<CKrEnemyAndBossInfo>(static_cast<std::size_t>(m_iNextWave));
        // A group with id 4500 comes out on the first tick at or after 4.5 seconds.
        if (m_fFightTime * 1000 >= static_cast<float>(group->m_iId)) {
            GameConfig::NeedUpdateFightData = false;
            const engine::Array* enemies = group->m_pEnemies.get();
            const std::size_t count = enemies ? enemies->count() : 0;
            // The index handed on counts from 1, since it spaces out attack enemies that have no
            // height of their own.
            for (std::size_t i = 0; i < count; ++i)
                SpawnCampaignEnemy(*enemies->atAs<CKrEnemyAndBossCharInfo>(i), static_cast<int>(i) + 1, count == 1, drop);
            // The cursor moves on even when the group held no enemies, so an empty group cannot
            // hold up the later ones.
            ++m_iNextWave;
        }
    } else {
        // Reached on the tick after the last group went out, or on the first tick if the level has
        // no groups.
        m_bFinalWave = true;
    }
    postWaveShown(groupCount, TimeOfFinalWave(), m_fTimelineTime);
    GameConfig::NeedUpdateFightData = false;
}

// Turns a level record into a spawn: silver and points come from the level's share, stars from the
// record itself. The position depends on whether the tutorial, an attack countdown or a plain
// level is running.
void GameModel::SpawnCampaignEnemy(const CKrEnemyAndBossCharInfo& record, int indexInGroup, bool singleInGroup,
                                   const CKrDataDropItem& drop) {
    EnemySpawn spawn;
    spawn.characterId = record.m_iUnitId;
    spawn.level = record.m_iLevel;
    spawn.dropSilver = drop.m_iSilver;
    spawn.dropPoints = drop.m_iPoints;
    spawn.dropStarType = record.m_iStarType;
    spawn.dropStarAmount = record.m_iStarAmount;
    spawn.boss = record.m_iBoss == 1;
    // While enemies are frozen, a new one is still placed but does not set off.
    spawn.walks = !m_bEnemyFrozen;
    const float right = GameConfig::SOLDIER_DESTPOS_RIGHT;
    if (CSingleton<CTeachingMgr>::instance()->IsFightingSceneTutorialProgress()) {
        const float y = EnemyLaneY(singleInGroup);
        const FightLayer* layer = m_pFightLayer.get();
        const float heroX = layer ? layer->GetHeroPosition().x : 0;
        float x = heroX + engine::Director::getInstance()->getWinSize().width / 2;
        // An enemy that would appear within 100 of the right end is moved onto it. With that end
        // at 1200, a hero at 500 and a window 1280 wide, x is 1140, which is past 1100 and becomes
        // 1200.
        if (x >= right - 100) x = right;
        spawn.position = {x, y};
        spawn.destX = x;
    } else {
        // False is passed on purpose of the lane choice, so outside the tutorial a lone enemy gets
        // a random lane as well.
        float y = EnemyLaneY(false);
        if (m_bAttackCountdown) {
            // Zero coordinates mean that none was given. The third enemy of a group without a
            // height stands at 3 * 20 + 200 = 260, and without an x it starts at the right end.
            y = record.m_iY != 0 ? static_cast<float>(record.m_iY) : static_cast<float>(indexInGroup * 20 + 200);
            const float x = record.m_iX != 0 ? static_cast<float>(record.m_iX) : right;
            spawn.position = {x, y};
            spawn.destX = x;
        } else {
            // The map end moves only the starting point; the target remains the right end.
            spawn.position = {m_iMapEndX != 0 ? static_cast<float>(m_iMapEndX) : right, y};
            spawn.destX = right;
        }
    }
    PlaceEnemy(spawn);
    if (!record.m_strWarning.empty()) {
        BossNotifyEvent* notice = BossNotifyEvent::create();
        notice->SetBossName(record.m_strWarning);
        engine::NotificationCenter::getInstance().postNotification(BossNotifyEvent::BOSS_NOTIFY, notice);
    }
    // Independent of the warning above, so one record can send both notices.
    if (record.m_iComing == 1)
        engine::NotificationCenter::getInstance().postNotification(BossNotifyEvent::Boss_COMING, BossNotifyEvent::create());
}

// Steps are counted from 1, and a step of zero or less, or one beyond the list, spawns nothing
// although the clock keeps running.
void GameModel::UpdateEndless(float dt) {
    m_icurTime += dt;
    if (m_iEndlessStep <= 0) return;
    const CKrEndlessInfo* entry = catalogue()->GetEndlessDataInfo(1);
    const engine::Array* steps = entry ? entry->m_pSteps.get() : nullptr;
    if (!steps || static_cast<std::size_t>(m_iEndlessStep) > steps->count()) return;
    const auto* step = steps->atAs<CKrEndlessStep>(static_cast<std::size_t>(m_iEndlessStep) - 1);
    const bool last = static_cast<std::size_t>(m_iEndlessStep) == steps->count();
    // A step covers its start but not its end, and the last one stays active without limit. With
    // steps 0 to 30 and 30 to 60, the tick at 30 leaves the first and the next tick begins the
    // second.
    const bool active = last || (static_cast<float>(step->m_iStart) <= m_icurTime && m_icurTime < static_cast<float>(step->m_iEnd));
    if (!active) {
        // Before its start a step simply waits. Past its end the counter moves by one step per
        // tick, and the cleared timer lets the new step spawn on its first active tick.
        if (m_icurTime >= static_cast<float>(step->m_iEnd)) {
            ++m_iEndlessStep;
            m_fEndlessSpawnTime = 0;
        }
        return;
    }
    m_fEndlessSpawnTime += dt;
    // Reaching the interval only clears the timer; the group comes one tick later. With an
    // interval of 5 and ticks of 0.5, groups come on tick 1 and tick 11, with the reset on tick
    // 10. The interval must be longer than a tick for a group to come at all.
    if (m_fEndlessSpawnTime >= static_cast<float>(step->m_iInterval)) {
        m_fEndlessSpawnTime = 0;
        return;
    }
    // The timer is no larger than dt only when it was zero before this tick, which marks the start
    // of a step or of an interval.
    if (m_fEndlessSpawnTime <= dt) SpawnEndlessGroup(*entry, *step);
}

// Picks kinds by weight. With ranges 1 to 60 and 61 to 100 and a total of 100, a draw of 75 takes
// the second kind. Empty lists, a total below 1 and reversed bounds give an empty group before any
// random number is drawn.
std::vector<EndlessDraw> GameModel::DrawEndlessGroup(const CKrEndlessInfo& entry, const CKrEndlessStep& step) {
    std::vector<EndlessDraw> draws;
    const engine::Array* enemies = entry.m_pEnemies.get();
    if (!enemies || enemies->count() == 0 || entry.m_iTotalWeight < 1 || step.m_iMinCount > step.m_iMaxCount ||
        step.m_iMinLevel > step.m_iMaxLevel)
        return draws;
    engine::Random& random = spawnRandom();
    const int n = random.uniformInt(step.m_iMinCount, step.m_iMaxCount);
    for (int i = 0; i < n; ++i) {
        const int r = random.uniformInt(1, entry.m_iTotalWeight);
        const CKrEndlessEnemyInfo* chosen = nullptr;
        for (engine::Ref* item : *enemies) {
            // The cast is unchecked, so the list may hold nothing but endless enemy records.
            const auto* enemy = static_cast<const CKrEndlessEnemyInfo*>(item);
            if (enemy->m_iRangeStart <= r && r <= enemy->m_iRangeEnd) {
                chosen = enemy;
                break;
            }
        }
        // The level is drawn even when no range matched, so every unit takes two draws from the
        // stream. A unit without a match is then left out and the group is smaller than n.
        const int level = random.uniformInt(step.m_iMinLevel, step.m_iMaxLevel);
        if (!chosen) continue;
        // A drawn level of 12 with a cap of 8 gives 8.
        const int capped = std::min(level, chosen->m_iLevelCap);
        engine::Log::info("总人数%d 随机no=%d 当前enemystart=%d end=%d 随机到LV=%d,ID=%d", entry.m_iTotalWeight, r,
                          chosen->m_iRangeStart, chosen->m_iRangeEnd, capped, chosen->m_iUnitId);
        draws.push_back({chosen->m_iUnitId, capped});
    }
    return draws;
}

// Places a group and then saves the run, even if the draw was empty. Everything is gathered into
// the endless data before SaveCurFightData is called.
void GameModel::SpawnEndlessGroup(const CKrEndlessInfo& entry, const CKrEndlessStep& step) {
    const std::size_t kinds = entry.m_pEnemies ? entry.m_pEnemies->count() : 0;
    for (const EndlessDraw& draw : DrawEndlessGroup(entry, step)) {
        EnemySpawn spawn;
        spawn.characterId = draw.characterId;
        spawn.level = draw.level;
        spawn.dropPoints = step.m_iDrop;
        // The fixed lane depends on the number of kinds in the table, not on how many units were
        // drawn, so several units of an only kind share it.
        spawn.position = {static_cast<float>(GameConfig::SOLDIER_DESTPOS_RIGHT), EnemyLaneY(kinds == 1)};
        spawn.destX = GameConfig::SOLDIER_DESTPOS_RIGHT;
        // Tagging makes PlaceEnemy record the enemy and lets the refresh below find it.
        spawn.tagged = true;
        PlaceEnemy(spawn);
    }
    if (kinds > 0) postWaveShown(static_cast<int>(entry.m_pSteps ? entry.m_pSteps->count() : 0), 1, m_fTimelineTime);
    // Comes after the placing and before the save, so the saved records hold current positions and
    // health and no units that have left.
    RefreshEndlessSnapshot();
    EndlessData* snapshot = EndlessData::GetInstance();
    snapshot->SetFightProgressData();
    // Without a hero the health and position already in the snapshot stay as they are.
    if (const FightLayer* layer = m_pFightLayer.get(); layer && layer->HasHero()) {
        snapshot->SetPlayerBlood(layer->GetHeroBlood());
        snapshot->setPlayerPos(layer->GetHeroPosition());
    }
    snapshot->setCallCoin(m_iFightPoint);
    snapshot->SaveCurFightData();
    ConfigData::GetInstance()->SaveConfig();
}
