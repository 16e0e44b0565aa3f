// Sound rows: id, name, file.
#include "krDataInfo/CKrSoundData.h"

#include "krDataInfo/KrdRow.h"

// Files each sound row with a positive id; a file name that RefuseUnsafeName rejects is cleared,
// but the record is kept.
void CKrSoundData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrSoundInfo>();
    info->m_iId = id;
    info->m_strName = row.s(2);
    info->m_strFile = row.s(3);
    RefuseUnsafeName(info->m_strFile, id, "file");
    m_pInfo->set(id, info.get());
}
