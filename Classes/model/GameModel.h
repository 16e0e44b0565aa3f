// The battle model: one object for the whole run. While a battle runs it holds what is not a
// unit (battle points and their ceiling, the clocks, wave progress, the attack and endless
// timers, the unit-id source) and its timer node calls OnUpdate every 0.1 s; between battles it
// keeps what other screens park on it (the chosen soldiers and skills, the store's exchange
// list, the payment order id, the server activity switch).
#pragma once

#include "engine/Containers.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "vo/ExchangeVO.h"

#include <string>
#include <vector>

class CKrDataDropItem;
class CKrEndlessInfo;
class CKrEndlessStep;
class CKrEnemyAndBossCharInfo;
class CKrLevelInfo;
class CKrUpSkill;
class FightLayer;
class SkillIconVO;
class SoldierIconVO;
class TimerNode;
struct SCharacterData;

// One enemy the spawners place: what it is, what it drops and where it goes.
struct EnemySpawn {
    int characterId = 0;
    int level = 0;
    int dropSilver = 0;
    int dropPoints = 0;
    int dropStarType = 0;
    int dropStarAmount = 0;
    bool boss = false;
    engine::Vec2 position;
    float destX = 0;  // where it is placed as its destination
    bool walks = true;
    bool tagged = false;
};

// One draw of an endless group: the enemy and its level.
struct EndlessDraw {
    int characterId = 0;
    int level = 0;
};

class GameModel : public engine::Ref {
public:
    static GameModel* GetInstance();

    // ---- Battle lifetime ---------------------------------------------------------------------
    // Starts the model for a battle of `battleId`, level `levelIndex` (1-based). False while a
    // battle runs (nothing changes) or when the records are missing (the model then runs but
    // spawns nothing).
    bool CreateFightMap(FightLayer* layer, int battleId, int levelIndex);
    // Stops the tick and marks no battle running.
    void ReleaseFightMap();
    // The 0.1 s tick; dt in seconds. Only the timer node calls it.
    void OnUpdate(float dt);
    // The battle tutorial holds wave timing and regeneration.
    void SetPause(bool pause) { m_bPause = pause; }
    bool IsPause() const { return m_bPause; }

    // ---- Battle points -----------------------------------------------------------------------
    // Spends points for a unit call and posts "updatePoint" with the value before the floor at 0.
    void useFightPoint(int cost);

    // ---- Queries about the running battle ----------------------------------------------------
    int GetCurrentBattleID() const { return m_iBattleID; }
    int GetCurrentLevelIndex() const { return m_iLevelIndex; }
    // Right end of the level's map; 0 = not set (callers use their own end).
    int GetMapEndX() const { return m_iMapEndX; }
    bool IsFinalWave() const { return m_bFightRunning && m_bFinalWave; }
    // False while the own side holds only the hero; else whether any own unit has that unit id.
    bool heroIsAlive(int characterId) const;
    // 0 without a battle; 1 in endless mode; else the last group's id (its start in ms), 0 when
    // the level has no group or its records are missing.
    int TimeOfFinalWave() const;
    bool IsFightRunning() const { return m_bFightRunning; }
    // The slow heal of a hero of `totalHealth` at `rate` ten-thousandths; below 1 point it is 0.
    static int HealAmount(int totalHealth, int rate);
    // The analytics mission name of a battle: endless, level rush or campaign battle and level.
    static std::string MissionName(int battleId, int levelIndex);

    // ---- Unit ids ----------------------------------------------------------------------------
    // Returns the next unit id and counts on.
    int GetCurUniqueID() { return m_iUniqueID++; }
    void SetUniqueID(int id) { m_iUniqueID = id; }

    // ---- Selection lists ---------------------------------------------------------------------
    // Append; the caller hands over one reference.
    void addSoliderSelItem(SoldierIconVO* item);
    void addSkillSelItem(SkillIconVO* item);
    // The first entry with the id gets the new level and value (call cooldown, skill cooldown).
    void updateSoldierSelItem(int id, int level, int value);
    void updateSkillSelItem(int id, int level, int value);
    // Remove the first entry with the id.
    void removeSoldierSelect(int id);
    void removeSkillSelect(int id);
    // Empties both lists.
    void ClearSoliderAndSkillSelItem();

    // ---- Store exchange list -----------------------------------------------------------------
    // Empties and releases the list it holds, then takes over the caller's reference to the new one.
    void setExchangeList(engine::Array* list);
    engine::Array* GetExchangeList() const { return m_pExchangeList.get(); }
    // The right-hand amount of the first entry of the type (for types 1 and 2 its left-hand amount
    // must equal `amount`); -1 without a list or a match.
    int getExchangeNum(ExchangeType type, int amount) const;
    // Collects the list positions of the entries of types 1 and 2; returns how many.
    int getShopItemNum();
    const std::vector<int>& GetShopItemIndex() const { return m_vShopItemIndex; }
    bool isEndlessBujixiangDiscount() const;
    bool isLevelRushBujixiangDiscount() const;

    // ---- Payment order id --------------------------------------------------------------------
    // Builds, keeps and returns a new id: "<uid>_<Y-M-D_h:m:s:ms32>_<1..9999>".
    std::string makePayOrderID();
    // The current id, or null when none.
    const char* getCrtPayOrderID() const { return m_pPayOrderID ? m_pPayOrderID->getCString() : nullptr; }
    engine::String* getCrtPayOrderIDStr() const { return m_pPayOrderID.get(); }
    void setCrtPayOrderIDNull() { m_pPayOrderID = nullptr; }

    // ---- Server activity switch --------------------------------------------------------------
    void setActivityIsOpen(bool open) { m_bActivityIsOpen = open; }
    bool getActivityIsOpen() const { return m_bActivityIsOpen; }
    void setActivityInfo(const char* text);
    const char* getActivityInfo() const { return m_pActivityInfo ? m_pActivityInfo->getCString() : nullptr; }

    // ---- Paid revives of the current battle --------------------------------------------------
    int getReviveCountOfCrtLevel() const { return m_iReviveCount; }
    void setReviveCountOfCrtLevel(int count) { m_iReviveCount = count; }
    void addReviveOnes() { ++m_iReviveCount; }

    // Loads the digit sprite sheet "TownDialog/numberSet" into the sprite-frame cache.
    static void AddNumberSetPlist();

    // ---- Endless restore ---------------------------------------------------------------------
    // The enemies of one endless group of `step`: n drawn from its count range, each by weight
    // with a level from the step's range cut to the enemy's cap. Empty ranges (all weights 0,
    // min above max) and draws that no weight range holds give no enemy.
    static std::vector<EndlessDraw> DrawEndlessGroup(const CKrEndlessInfo& entry, const CKrEndlessStep& step);

    // Put one saved enemy or own unit back on the battlefield.
    void ShowEnemyInMap(const SCharacterData& record);
    void ShowSoldierInMap(const SCharacterData& record);

    engine::RefPtr<engine::Array> m_pSoldierSelItems;
    engine::RefPtr<engine::Array> m_pSkillSelItems;
    int m_iFightPoint = 0;
    int m_iMaxFightPoint = 0;
    int m_iTickCount = 0;  // ticks since the last regeneration, 0..19
    bool m_bEnemyFrozen = false;
    std::vector<int> m_vShopItemIndex;
    int m_iUniqueID = 0;
    int m_iMapEndX = 0;
    float m_fOnlineTimeAcc = 0;  // s toward the next server-time tick
    engine::RefPtr<engine::Array> m_pExchangeList;
    bool m_bActivityIsOpen = false;
    engine::RefPtr<engine::String> m_pActivityInfo;
    int m_iReviveCount = 0;
    engine::RefPtr<engine::String> m_pPayOrderID;
    bool m_bFightRunning = false;
    engine::WeakRef<FightLayer> m_pFightLayer;
    engine::RefPtr<TimerNode> m_pTimerNode;
    float m_fFightTime = 0;        // s; stops while paused; wave times are compared with it
    float m_fHealTime = 0;         // heal allowance, s
    float m_fHpUnchangedTime = 0;  // s the hero's health stayed the same
    int m_iLastHeroHp = 0;
    float m_fTimelineTime = 0;  // s; runs on while paused
    int m_iBattleID = 0;
    int m_iLevelIndex = 0;
    bool m_bFinalWave = false;
    int m_iNextWave = 0;
    bool m_bPause = false;
    int m_iEndlessStep = 1;
    float m_icurTime = 0;           // endless time, s
    float m_fEndlessSpawnTime = 0;  // endless time since the last spawn, s
    bool m_bAttackCountdown = false;
    float m_fRemainTime = 0;  // attack-mode s left

private:
    GameModel();

    // The upgrade row of the battle-point skill at the profile's level (at least 1), or null.
    static const CKrUpSkill* FightPointRow();
    void PostUpdatePoint(int points) const;
    void HealHero(float dt);
    void UpdateWaves(float dt);
    void SpawnCampaignEnemy(const CKrEnemyAndBossCharInfo& record, int indexInGroup, bool singleInGroup,
                            const CKrDataDropItem& drop);
    void UpdateEndless(float dt);
    void SpawnEndlessGroup(const CKrEndlessInfo& entry, const CKrEndlessStep& step);
    void RefreshEndlessSnapshot();
    void RestoreEndless();
    // Lane of a new enemy: 240 when `single`, else one of the three lower lanes while at most
    // eight enemies are out, else any of the five.
    static float EnemyLaneY(bool single);
    // Creates, loads and places one enemy and sends it walking (unless frozen); its unit id is
    // its map tag when `tagged`.
    void PlaceEnemy(const EnemySpawn& spawn);
};
