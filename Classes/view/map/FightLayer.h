// The battlefield: the level's scrolling map, the hero, the defences, the called soldiers, the
// enemies, the drops and the running skills. It builds the field from the level's record and
// the profile, steers the hero by touch, runs every unit once a frame, moves the camera with
// the hero and collects the drops it reaches; its other half decides and plays the battle's end
// and books the awards into the profile.
#pragma once

#include "engine/Containers.h"
#include "engine/Layer.h"
#include "engine/SpriteBatchNode.h"
#include "view/map/SkillRegistry.h"

#include <array>
#include <cstdint>

class BaseSkill;
class CBaseCharacter;
class CMainPlayer;
class CSoldier;
namespace engine {
class Sprite;
}

// One finger down on the battlefield.
class TouchPoint : public engine::Ref {
public:
    bool init() { return true; }
    int x = 0;   // view x, truncated
    int id = 0;  // the touch's id
};

class FightLayer : public engine::Layer, public SkillRegistry {
public:
    // End reasons.
    enum OverReason { OVER_NONE = 0, OVER_CLEARED = 1, OVER_BOSS = 2, OVER_HERO = 3, OVER_WALL = 4, OVER_TIME = 5 };

    static FightLayer* create();
    FightLayer();
    ~FightLayer() override;
    bool init() override;

    // ---- Building ----------------------------------------------------------------------------
    void SetMapId(int mapId) { m_iMapId = mapId; }
    int GetMapId() const { return m_iMapId; }
    // The root, map and back layers with the level's pictures.
    void showBg();
    // The shadow layer, the hero and the defences; touches on; the per-frame step scheduled.
    void logicRun();
    // Scales a map picture: with `fit` a 682-wide picture becomes 1024 wide.
    static void setMapPartScale(engine::Sprite* sprite, bool fit);

    // ---- Per-frame step ----------------------------------------------------------------------
    void logicUpdate();
    void stopLogicUpdate();
    void update(float /*dt*/) override { logicUpdate(); }

    // ---- Camera ------------------------------------------------------------------------------
    // Centres the camera on x, ignoring the limits.
    void setMapPosByMainPlayer(int x);
    // The camera at the map's left end.
    void setMapStartPos();
    // Follows the hero's x within the limits of the map.
    void moveCamera(float heroX);

    // ---- What the model and the units use ----------------------------------------------------
    engine::SpriteBatchNode* getShadowLayer() const { return m_pShadowLayer.get(); }
    engine::Layer* getMapLayer() const { return m_pMapLayer.get(); }
    engine::Layer* getRootLayer() const { return m_pRootLayer.get(); }
    engine::Layer* getBackLayer() const { return m_pBackLayer.get(); }
    int GetActPoint() const { return m_iActPoint; }
    void ClearActPoint() { m_iActPoint = 0; }
    void SetAttackQuota(uint8_t quota) { m_iAttackQuota = quota; }
    uint8_t GetAttackQuota() const { return m_iAttackQuota; }
    // The hero, or null before it is built.
    CMainPlayer* GetMainPlayer() const { return m_pMainPlayer.get(); }
    bool HasHero() const;
    int GetHeroBlood() const;
    int GetHeroTotalBlood() const;
    // Stores the hero's health and refreshes its display.
    void SetHeroBlood(int health);
    engine::Vec2 GetHeroPosition() const;
    // The special role of the id (the kung-fu master), else a plain soldier.
    static CSoldier* CreateSoldier(int unitId);
    // A saved position put back on the field: x within the map, y within the lanes.
    static engine::Vec2 ClampToField(const engine::Vec2& point);
    // Live enemies in the shared list (0 before the lists exist).
    static std::size_t EnemyCount();

    // ---- Skills ------------------------------------------------------------------------------
    void saveSkill(BaseSkill* skill) override;
    void removeSkill(BaseSkill* skill) override;
    // Destroys every running skill and drops the list; later skill requests are ignored.
    void killTotalSkill();

    // ---- Screen shake ------------------------------------------------------------------------
    void screenShakeStart();
    void screenShakeStop();

    // ---- Battle end --------------------------------------------------------------------------
    // True when it has just declared the end.
    bool CheckGameOver();
    void PlayGameOverAction();
    void onChooseRevive();
    void onChooseNotRevive();
    void onRevive5MDelay();
    // Books the awards and posts "ShowFightResultEvent" with the record.
    void onShowFightResult();

    // ---- Touches -----------------------------------------------------------------------------
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;

    void onExit() override;

    bool m_bFightOver = false;
    int m_iOverReason = OVER_NONE;
    bool m_bWin = false;
    bool m_bOverStarted = false;
    int m_iKillCount = 0;
    int m_iLossCount = 0;
    int m_iCoinTotal = 0;
    int m_iActPoint = 0;
    std::array<int, 4> m_iStarCount{};  // star drops of types 3, 4, 5, 6
    bool m_bStopCtrl = false;
    int m_iMapId = 0;
    engine::RefPtr<engine::Layer> m_pRootLayer;
    engine::RefPtr<engine::Layer> m_pMapLayer;
    engine::RefPtr<engine::Layer> m_pBackLayer;
    engine::WeakRef<CMainPlayer> m_pMainPlayer;
    uint8_t m_iAttackQuota = 0;
    engine::RefPtr<engine::Array> m_pTouches;
    engine::RefPtr<engine::Array> m_pSkills;
    engine::RefPtr<engine::SpriteBatchNode> m_pShadowLayer;
    int m_iShakeTimes = 20;
    int m_iShakeCount = 0;

private:
    void addShadowLayer();
    void showPlayer();
    void showMapDefense();
public:
    // A shadow sprite for the unit in the shadow layer, handed to the unit.
    void giveShadow(CBaseCharacter* unit);

private:
    void screenShakeStep();
    void walkHeroToward(bool right);
    // Where the hero walks when steered right: the map end, else 5020.
    float rightEnd() const;
    // Where own units walk: the map end, else 4645.
    static float soldierEnd();
    void destory();

    void someoneDeadHandler(engine::Ref* object);
    // Throws the dead enemy's coins, battle points and star around where it fell.
    void dropLoot(const CBaseCharacter& unit);
    // Flies off every drop the hero reaches and counts it.
    void pickUpDrops();
    void showPalHandler(engine::Ref* object);
    void useSKillHandler(engine::Ref* object);
    // Fades a dead unit out over 1 s, then takes it off the map.
    void fadeOutDead(CBaseCharacter* unit);
    void playEndSequence();
};
