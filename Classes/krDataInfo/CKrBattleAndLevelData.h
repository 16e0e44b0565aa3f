// The battle-and-level table: battles, their levels, enemy groups and enemies.
#pragma once

#include "krDataInfo/CKrTableData.h"
#include "krDataInfo/CKrBattleAndLevelInfo.h"
#include "krDataInfo/CKrEnemyAndBossInfo.h"
#include "krDataInfo/CKrLevelInfo.h"

// One row may hold only part of a battle, so this table remembers the open records between rows
// instead of building each record from a single row.
class CKrBattleAndLevelData : public CKrTableData {
public:
    CKrBattleAndLevelData() : CKrTableData(krd::kBattleAndLevel) {}

    CKrBattleAndLevelInfo* GetInfo(int id) const { return Find<CKrBattleAndLevelInfo>(id); }

protected:
    void ForgetOpenRecords() override;
    void FileRow(const KrdRow& row) override;

private:
    // Null until a row opens one.
    engine::RefPtr<CKrBattleAndLevelInfo> m_pBattle;
    engine::RefPtr<CKrLevelInfo> m_pLevel;
    engine::RefPtr<CKrEnemyAndBossInfo> m_pGroup;
};
