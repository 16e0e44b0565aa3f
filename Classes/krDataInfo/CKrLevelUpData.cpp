// Level-up rows: entry part (id, name, role, icon), then one level row.
#include "krDataInfo/CKrLevelUpData.h"

#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/KrdRow.h"

// Files one row in two halves: a nonzero id opens an entry through OpenAbsoluteGroup, and a
// nonzero level adds a level row to whichever entry is open. A row with id 0 therefore continues
// the entry before it, so file order matters.
void CKrLevelUpData::FileRow(const KrdRow& row) {
    CKrLevelUpInfo* entry = OpenAbsoluteGroup(row.i(1), m_pOpen, [&](CKrLevelUpInfo& info) {
        info.m_strName = row.s(2);
        info.m_iRoleType = row.i(3);
        info.m_strIcon = row.s(4);
        RefuseUnsafeName(info.m_strIcon, info.m_iId, "icon");
    });
    const int level = row.i(5);
    if (!entry || level == 0) return;
    auto levels = KrNew<CKrLevels>();
    levels->m_iLevel = level;
    levels->m_strLevelName = row.s(6);
    levels->m_iHonour = row.i(7);
    levels->m_iValue1 = row.i(8);
    levels->m_iValue2 = row.i(9);
    levels->m_iSilver = row.i(10);
    levels->m_iGold = row.i(11);
    entry->m_pLevels->add(levels.get());
    entry->m_iTopLevel = level;
}
