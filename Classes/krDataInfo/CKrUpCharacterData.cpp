// Up-character rows: entry part (id, name, value, area mode), then one level row of fourteen values.
#include "krDataInfo/CKrUpCharacterData.h"

#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/KrdRow.h"

void CKrUpCharacterData::FileRow(const KrdRow& row) {
    CKrUpCharacterInfo* entry = OpenAbsoluteGroup(row.i(1), m_pOpen, [&](CKrUpCharacterInfo& info) {
        info.m_strName = row.s(2);
        info.m_iValue = row.i(3);
        info.m_iAreaMode = row.i(4);
    });
    const int level = row.i(5);
    if (!entry || level == 0) return;
    auto levelRow = KrNew<CKrUpCharacter>();
    levelRow->m_iLevel = level;
    levelRow->m_strLevelName = row.s(6);
    for (std::size_t n = 0; n < levelRow->m_values.size(); ++n) levelRow->m_values[n] = row.i(7 + static_cast<int>(n));
    entry->m_pLevels->add(levelRow.get());
}
