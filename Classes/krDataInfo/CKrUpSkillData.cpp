// Up-skill rows: entry part (id, name, two values), then one level row of twelve parameters.
#include "krDataInfo/CKrUpSkillData.h"

#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/KrdRow.h"

void CKrUpSkillData::FileRow(const KrdRow& row) {
    CKrUpSkillInfo* entry = OpenAbsoluteGroup(row.i(1), m_pOpen, [&](CKrUpSkillInfo& info) {
        info.m_iValue1 = row.i(3);
        info.m_iValue2 = row.i(4);
        info.m_strName = row.s(2);
    });
    const int level = row.i(5);
    if (!entry || level == 0) return;
    auto levelRow = KrNew<CKrUpSkill>();
    levelRow->m_iLevel = level;
    levelRow->m_strLevelName = row.s(6);
    for (std::size_t n = 0; n < levelRow->m_params.size(); ++n) levelRow->m_params[n] = row.i(7 + static_cast<int>(n));
    entry->m_pLevels->add(levelRow.get());
}
