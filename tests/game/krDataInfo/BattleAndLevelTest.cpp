// The campaign table's carry-over rules: which battle, level and group each row's fields join.
#include "KrdBytes.h"

#include "app/KrInteger.h"
#include "krDataInfo/CKrBattleAndLevelData.h"
#include "krDataInfo/CKrEnemyAndBossCharInfo.h"

#include <gtest/gtest.h>

namespace {

const krd::TableSchema& s = krd::kBattleAndLevel;

// n is the position in the battle's list, counted from 0, not the level's id. The battle must
// exist, since the result of GetInfo is used unchecked.
CKrLevelInfo* levelAt(const CKrBattleAndLevelData& table, int battle, std::size_t n) {
    return table.GetInfo(battle)->m_pLevels->atAs<CKrLevelInfo>(n);
}

CKrEnemyAndBossInfo* groupAt(const CKrLevelInfo* level, std::size_t n) {
    return level->m_pGroups->atAs<CKrEnemyAndBossInfo>(n);
}

// In a row, the first list pairs field numbers with integers and the second pairs them with
// strings. Here field 1 opens battle 1, field 3 level 7, field 20 group 2000 and field 21 adds
// enemy 2001, so a single row builds the whole chain.
TEST(CKrBattleAndLevelData, OneRowOpensBattleLevelGroupAndEnemy) {
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {{21, 2001}, {3, 9}})  // before any battle: nothing
        .row(s, {{1, 1}, {3, 7}, {5, 90}, {6, 2}, {7, 1}, {10, 3600}, {11, 2600}, {12, 240}, {13, 180}, {14, 54},
                  {15, 60}, {16, 1}, {17, 300}, {18, 2001}, {19, 2002}, {20, 2000}, {21, 2001}, {22, 2}, {23, 1},
                  {24, 3}, {25, 0}, {27, 1}, {28, 21}, {29, 22}},
             {{2, "第一战役"}, {4, "Attack"}, {26, "北条来袭！"}});
    CKrBattleAndLevelData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.GetInfo(1)->m_strName, "第一战役");
    const CKrLevelInfo* level = levelAt(table, 1, 0);
    EXPECT_EQ(level->m_iId, 7);
    EXPECT_TRUE(level->IsAttackLevel());
    EXPECT_EQ(level->m_iAttackTime, 90);
    EXPECT_EQ(level->m_iRushScene, 2);
    EXPECT_EQ(level->m_iNight, 1);
    EXPECT_EQ(level->m_iMapEndX, 3600);
    EXPECT_FLOAT_EQ(level->m_position.x, 2600.f);
    EXPECT_EQ(level->m_iDropSilver, 180);
    EXPECT_EQ(level->m_iDropPoints, 54);
    EXPECT_EQ(level->m_iStartPoints, 60);
    EXPECT_EQ(level->m_iBeginStory, 21);
    EXPECT_EQ(level->m_iEndStory, 22);
    // Rewards are keyed by the id in field 16 and hold the amount from field 17, here 1 and 300.
    EXPECT_EQ(level->m_pRewards->getAs<KrInteger>(1)->getValue(), 300);
    EXPECT_EQ(level->m_pShowUnits->atAs<KrInteger>(0)->getValue(), 2001);
    EXPECT_EQ(level->m_pPreloadUnits->atAs<KrInteger>(0)->getValue(), 2002);
    EXPECT_EQ(level->m_iEnemyCount, 1);
    ASSERT_EQ(level->m_pGroups->count(), 1u);
    EXPECT_EQ(groupAt(level, 0)->m_iId, 2000);
    const auto* enemy = groupAt(level, 0)->m_pEnemies->atAs<CKrEnemyAndBossCharInfo>(0);
    EXPECT_EQ(enemy->m_iUnitId, 2001);
    EXPECT_EQ(enemy->m_iLevel, 2);
    EXPECT_EQ(enemy->m_iBoss, 1);
    EXPECT_EQ(enemy->m_iStarType, 0);  // type 3 with amount 0 drops no star
    EXPECT_EQ(enemy->m_iStarAmount, 0);
    // Field 11 is used twice: its 2600 is both the level's position and the x of the enemy in the
    // same row.
    EXPECT_EQ(enemy->m_iX, 2600);
    EXPECT_EQ(enemy->m_iY, 240);
    EXPECT_EQ(enemy->m_strWarning, "北条来袭！");
    EXPECT_EQ(enemy->m_iComing, 1);
}

// A row that leaves out the battle, level or group id continues the last one opened. The rows
// below break that chain in one place at a time, and the expectations show where each field ends
// up.
TEST(CKrBattleAndLevelData, CarryOverCases) {
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {{1, 1}, {3, 1}, {16, 5}, {17, 2}, {20, 1000}, {21, 2001}})
        .row(s, {{16, 1}, {17, 300}, {21, 2002}, {24, 4}, {25, 1}})
        .row(s, {{16, 5}, {17, 9}, {20, 0}, {21, -3}})
        .row(s, {{16, 7}, {17, 0}, {20, -5}})
        // A battle without a level: its per-row fields go to battle 1's last level.
        .row(s, {{1, 2}, {18, 2004}, {21, 2004}})
        // A new level (of battle 2) whose enemy comes before its first group joins the last group opened.
        .row(s, {{3, 2}, {21, 2005}})
        .row(s, {{20, 5000}, {21, 2006}});
    CKrBattleAndLevelData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    const CKrLevelInfo* first = levelAt(table, 1, 0);
    // Rewards keep their first insertion order; an amount of 0 is not stored.
    ASSERT_EQ(first->m_pRewards->count(), 2u);
    EXPECT_EQ(first->m_pRewards->entryAt(0).first, 5);
    // The third row names reward 5 again with amount 9. It overwrites the 2 from the first row but
    // keeps the reward in first place.
    EXPECT_EQ(static_cast<KrInteger*>(first->m_pRewards->entryAt(0).second.get())->getValue(), 9);
    EXPECT_EQ(first->m_pRewards->entryAt(1).first, 1);
    EXPECT_FALSE(first->m_pRewards->contains(7));
    ASSERT_EQ(first->m_pGroups->count(), 1u);  // group ids 0 and -5 open nothing
    const auto* group = groupAt(first, 0);
    // The five are 2001, 2002, -3, 2004 and 2005. The fourth row has no unit field and adds no
    // enemy.
    ASSERT_EQ(group->m_pEnemies->count(), 5u);
    EXPECT_EQ(group->m_pEnemies->atAs<CKrEnemyAndBossCharInfo>(1)->m_iStarType, 4);
    // A negative unit id is kept as it stands, unlike negative group ids, which open nothing.
    EXPECT_EQ(group->m_pEnemies->atAs<CKrEnemyAndBossCharInfo>(2)->m_iUnitId, -3);
    EXPECT_EQ(group->m_pEnemies->atAs<CKrEnemyAndBossCharInfo>(3)->m_iUnitId, 2004);
    EXPECT_EQ(group->m_pEnemies->atAs<CKrEnemyAndBossCharInfo>(4)->m_iUnitId, 2005);
    // Field 18 came with the row that opened battle 2. That battle had no level yet, so the unit
    // went to the level still current, in battle 1.
    EXPECT_EQ(first->m_pShowUnits->atAs<KrInteger>(0)->getValue(), 2004);
    // Counts 2001, 2002, -3 and 2004. The count follows the current level while the enemy itself
    // follows the current group, so it can differ from the group's size of five.
    EXPECT_EQ(first->m_iEnemyCount, 4);

    EXPECT_EQ(table.GetInfo(1)->m_pLevels->count(), 1u);
    const CKrLevelInfo* second = levelAt(table, 2, 0);
    EXPECT_EQ(second->m_iId, 2);
    EXPECT_EQ(second->m_iEnemyCount, 2);  // 2005 counts here though it joined level 1's group
    // Level 2 gets its first group from the row with id 5000, so 2006 is the first enemy stored
    // under it.
    ASSERT_EQ(second->m_pGroups->count(), 1u);
    EXPECT_EQ(groupAt(second, 0)->m_pEnemies->atAs<CKrEnemyAndBossCharInfo>(0)->m_iUnitId, 2006);
}

}  // namespace
