// Tutorial-text rows: id, two texts.
#include "krDataInfo/CKrTeachingMsgData.h"

#include "krDataInfo/KrdRow.h"

// Turns a row with a positive id into a message record holding both texts; other rows are skipped.
void CKrTeachingMsgData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrTeachingMsgInfo>();
    info->m_iId = id;
    info->m_strText1 = row.s(2);
    info->m_strText2 = row.s(3);
    m_pInfo->set(id, info.get());
}
