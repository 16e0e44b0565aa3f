// Battle-and-level rows: each of the 29 fields belongs to the battle, the level, the group or the
// enemy that the row opens or that is open; opening one kind never closes the others.
#include "krDataInfo/CKrBattleAndLevelData.h"

#include "app/KrInteger.h"
#include "krDataInfo/CKrEnemyAndBossCharInfo.h"
#include "krDataInfo/KrdRow.h"

// Afterwards rows are ignored until one opens a battle.
void CKrBattleAndLevelData::ForgetOpenRecords() {
    m_pBattle.reset();
    m_pLevel.reset();
    m_pGroup.reset();
}

// A 0 in an opening field keeps the current record open, so later rows add to it. A row with field
// 1 = 2, field 3 = 201, field 20 = 1 and field 21 = 40 opens battle 2, level 201 and group 1 and
// adds unit 40; a next row with only field 21 = 41 adds a second enemy to that group, and the
// level's count becomes 2.
void CKrBattleAndLevelData::FileRow(const KrdRow& row) {
    if (row.i(1) != 0) {
        m_pBattle = KrNew<CKrBattleAndLevelInfo>();
        m_pBattle->m_iId = row.i(1);
        m_pBattle->m_strName = row.s(2);
        m_pBattle->m_pLevels = KrNew<engine::Array>();
        // Filed while still empty; later rows fill it through m_pBattle.
        m_pInfo->set(m_pBattle->m_iId, m_pBattle.get());
    }
    if (!m_pBattle) return;
    if (row.i(3) != 0) {
        m_pLevel = KrNew<CKrLevelInfo>();
        m_pLevel->m_iId = row.i(3);
        m_pLevel->m_strName = row.s(4);
        m_pLevel->m_iAttackTime = row.i(5);
        m_pLevel->m_iRushScene = row.i(6);
        m_pLevel->m_iNight = row.i(7);
        m_pLevel->m_strText1 = row.s(8);
        m_pLevel->m_strText2 = row.s(9);
        m_pLevel->m_iMapEndX = row.i(10);
        // Fields 11 and 12 serve twice: here as the level's position and below as an enemy's, so a
        // row that opens both gives them the same pair.
        m_pLevel->m_position = engine::Vec2(static_cast<float>(row.i(11)), static_cast<float>(row.i(12)));
        m_pLevel->m_iDropSilver = row.i(13);
        m_pLevel->m_iDropPoints = row.i(14);
        m_pLevel->m_iStartPoints = row.i(15);
        m_pLevel->m_iBeginStory = row.i(28);
        m_pLevel->m_iEndStory = row.i(29);
        // Created with the level because later rows add to them without a null test.
        m_pLevel->m_pRewards = KrNew<engine::OrderedDictionary<int>>();
        m_pLevel->m_pShowUnits = KrNew<engine::Array>();
        m_pLevel->m_pPreloadUnits = KrNew<engine::Array>();
        m_pLevel->m_pGroups = KrNew<engine::Array>();
        m_pBattle->m_pLevels->add(m_pLevel.get());
    }
    if (!m_pLevel) return;
    // A reward needs both its key and its amount above 0.
    if (row.i(16) > 0 && row.i(17) > 0) m_pLevel->m_pRewards->set(row.i(16), KrInteger::create(row.i(17)));
    if (row.i(18) > 0) m_pLevel->m_pShowUnits->add(KrInteger::create(row.i(18)));
    if (row.i(19) > 0) m_pLevel->m_pPreloadUnits->add(KrInteger::create(row.i(19)));
    if (row.i(20) > 0) {
        m_pGroup = KrNew<CKrEnemyAndBossInfo>();
        m_pGroup->m_iId = row.i(20);
        m_pGroup->m_pEnemies = KrNew<engine::Array>();
        m_pLevel->m_pGroups->add(m_pGroup.get());
    }
    if (row.i(21) != 0 && m_pGroup) {
        ++m_pLevel->m_iEnemyCount;
        auto enemy = KrNew<CKrEnemyAndBossCharInfo>();
        enemy->m_iUnitId = row.i(21);
        enemy->m_iLevel = row.i(22);
        enemy->m_iBoss = row.i(23);
        // Star type and amount are taken together or not at all.
        if (row.i(24) > 0 && row.i(25) > 0) {
            enemy->m_iStarType = row.i(24);
            enemy->m_iStarAmount = row.i(25);
        }
        enemy->m_iX = row.i(11);
        enemy->m_iY = row.i(12);
        enemy->m_strWarning = row.s(26);
        enemy->m_iComing = row.i(27);
        m_pGroup->m_pEnemies->add(enemy.get());
    }
}
