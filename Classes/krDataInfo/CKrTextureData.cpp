// Texture rows, filed in the record dictionary and the id dictionary at once.
#include "krDataInfo/CKrTextureData.h"

#include "krDataInfo/KrdRow.h"

// Files each kept texture in two dictionaries, the base's records and this class's ids. Load
// creates the id dictionary itself when no row did, and Unload drops both, also when the base
// calls it after running out of memory.
bool CKrTextureData::Load() {
    if (!CKrTableData::Load()) return false;
    if (!m_pIds) m_pIds = KrNew<engine::IntDictionary>();
    return true;
}

void CKrTextureData::Unload() {
    CKrTableData::Unload();
    m_pIds.reset();
}

void CKrTextureData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrTextureInfo>();
    info->m_iId = id;
    info->m_strAnimName = row.s(2);
    info->m_strSheet = row.s(3);
    info->m_iFrames = row.i(4);
    info->m_iAnchorX = row.i(5);
    info->m_iAnchorY = row.i(6);
    info->m_iValue = row.i(7);
    info->m_iOwner = row.i(8);
    info->m_strSound = row.s(9);
    RefuseUnsafeName(info->m_strSheet, id, "sheet");
    RefuseUnsafeName(info->m_strSound, id, "sound");
    m_pInfo->set(id, info.get());
    // Rows are filed while the base Load is still running, before this class's Load can create the
    // dictionary.
    if (!m_pIds) m_pIds = KrNew<engine::IntDictionary>();
    m_pIds->set(id, engine::Integer::create(id));
}
