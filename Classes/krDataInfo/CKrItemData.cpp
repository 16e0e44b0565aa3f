// Item rows: id, name, text, value, text.
#include "krDataInfo/CKrItemData.h"

#include "krDataInfo/KrdRow.h"

// Copies one row into a new item record and files it under its id, skipping rows whose id is zero
// or negative.
void CKrItemData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrItemInfo>();
    info->m_iId = id;
    info->m_strName = row.s(2);
    info->m_strText = row.s(3);
    info->m_iValue = row.i(4);
    info->m_strText2 = row.s(5);
    m_pInfo->set(id, info.get());
}
