// A small battle content pack written into a headless app: battles and levels, the battle-point
// and heal upgrade rows and an endless entry, with a fresh profile and a running scene. Tests
// build the rows they need and load them before starting a battle.
#pragma once

#include "../krDataInfo/KrdBytes.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

class CBaseCharacter;
class FightLayer;

namespace flowtest {

// Field numbers of the battle-and-level table's rows.
enum BattleField {
    F_BATTLE = 1, F_LEVEL = 3, F_LEVEL_NAME = 4, F_ATTACK_TIME = 5, F_NIGHT = 7, F_MAP_END = 10, F_X = 11, F_Y = 12,
    F_SILVER = 13, F_POINTS = 14, F_START_POINTS = 15, F_REWARD_KEY = 16, F_REWARD = 17, F_GROUP = 20, F_UNIT = 21,
    F_UNIT_LEVEL = 22, F_BOSS = 23, F_STAR_TYPE = 24, F_STAR_AMOUNT = 25, F_WARNING = 26, F_COMING = 27,
    F_BEGIN_STORY = 28, F_END_STORY = 29,
};

// Field numbers of the endless table's rows.
enum EndlessField {
    E_ID = 1, E_MARKER = 7, E_DROP = 8, E_START = 9, E_END = 10, E_MIN_LEVEL = 11, E_MAX_LEVEL = 12, E_MIN_COUNT = 13,
    E_MAX_COUNT = 14, E_INTERVAL = 15, E_UNIT = 16, E_WEIGHT = 17, E_CAP = 18,
};

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows of the battle-and-level and endless tables; LoadTables writes and loads them with
    // the battle-point row (regeneration `regen`, ceiling `ceiling`) and the heal row (`healRate`).
    KrdBytes& battles() { return m_battles; }
    KrdBytes& endless() { return m_endless; }
    void LoadTables(int regen = 5, int ceiling = 100, int healRate = 500);
    // Level 1 of battle 1 with start points and one enemy group per id.
    void AddSimpleLevel(int startPoints, std::initializer_list<int> groupIds, int battle = 1, int level = 1);

    // A unit's level-1 row in the up-character table (written by LoadTables); an `owned` one is
    // also in the level-up table, so a new profile holds it at level 1 (a wall is then built).
    void AddUnit(int id, int blood, int speed = 0, int range = 250, bool owned = true);
    // A battlefield (no map pictures) on the running scene.
    FightLayer* NewBattlefield();
    // A battlefield with its map and shadow layers, stepping every frame.
    FightLayer* RunningBattlefield();
    // A loaded unit on the battlefield's map and in its side's list (the hero becomes the hero).
    CBaseCharacter* Spawn(FightLayer* layer, int unitId, float x, float y, int side, int kind = 0);
    // The model's ticks run every 0.1 s: 6 frames.
    void Ticks(int n) { m_app->step(6 * n); }
    int Count(const std::string& notification) const;

    std::unique_ptr<testsupport::HeadlessApp> m_app;
    bool m_upgradeRows = true;  // false: no battle-point and heal rows
    KrdBytes m_battles = KrdBytes::withHeader();
    KrdBytes m_endless = KrdBytes::withHeader();
    KrdBytes m_units = KrdBytes::withHeader();
    KrdBytes m_levelUp = KrdBytes::withHeader();
};

}  // namespace flowtest
