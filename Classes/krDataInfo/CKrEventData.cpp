// Event rows: ten integers, six texts, three integers.
#include "krDataInfo/CKrEventData.h"

#include "krDataInfo/KrdRow.h"

void CKrEventData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrEventInfo>();
    info->m_iId = id;
    info->m_iType = row.i(2);
    info->m_iValue = row.i(3);
    info->m_iDelay = row.i(4);
    for (std::size_t n = 0; n < info->m_params.size(); ++n) info->m_params[n] = row.i(5 + static_cast<int>(n));
    for (std::size_t n = 0; n < info->m_texts.size(); ++n) info->m_texts[n] = row.s(11 + static_cast<int>(n));
    info->m_iNext = row.i(17);
    info->m_iSibling = row.i(18);
    info->m_iValue2 = row.i(19);
    // A sound event's text 1 is a file name played through the sound manager.
    if (info->m_iType == CKrEventInfo::TYPE_SOUND) RefuseUnsafeName(info->m_texts[0], id, "t1");
    m_pInfo->set(id, info.get());
}
