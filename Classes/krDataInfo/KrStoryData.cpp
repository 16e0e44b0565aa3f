// Opening-story rows, keyed by row number.
#include "krDataInfo/KrStoryData.h"

#include "krDataInfo/KrStoryNodeReader.h"

void KrStoryData::FileRow(const KrdRow& row) {
    auto info = KrNew<KrStoryInfo>();
    info->m_iNumber = m_iNextNumber;
    KrReadStoryNode(row, 1, *info);
    // The portrait is the picture "warselect/" + role key.
    RefuseUnsafeName(info->m_strRole, m_iNextNumber, "role");
    m_pInfo->set(m_iNextNumber, info.get());
    ++m_iNextNumber;
}
