// Honour-tip rows: id and six texts; every row is kept, whatever its id.
#include "krDataInfo/CKrHonorTipsData.h"

#include "krDataInfo/KrdRow.h"

void CKrHonorTipsData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    auto info = KrNew<CKrHonorTipsInfo>();
    info->m_iId = id;
    for (std::size_t n = 0; n < info->m_texts.size(); ++n) info->m_texts[n] = row.s(2 + static_cast<int>(n));
    m_pInfo->set(id, info.get());
}
