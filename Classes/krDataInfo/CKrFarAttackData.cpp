// Bullet rows: thirteen integers.
#include "krDataInfo/CKrFarAttackData.h"

#include "krDataInfo/KrdRow.h"

// Files how a unit shoots under the shooter's id and skips ids of zero or below. Columns are read
// by position, counted from 1, so the order here has to match the table's schema.
void CKrFarAttackData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrFarAttackBulletInfo>();
    info->m_iShooterId = id;
    info->m_iKind = row.i(2);
    info->m_iArea = row.i(3);
    info->m_iSpeed = row.i(4);
    info->m_iProjectileTex = row.i(5);
    info->m_iOriginX = row.i(6);
    info->m_iOriginY = row.i(7);
    info->m_iMuzzleTex = row.i(8);
    info->m_iMuzzleX = row.i(9);
    info->m_iMuzzleY = row.i(10);
    info->m_iHitTex = row.i(11);
    info->m_iHitX = row.i(12);
    info->m_iHitY = row.i(13);
    m_pInfo->set(id, info.get());
}
