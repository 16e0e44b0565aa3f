// Store-product rows: id, two texts, four integers, a text.
#include "krDataInfo/CKrAppStoreProductData.h"

#include "krDataInfo/KrdRow.h"

// Files one record under its id; a row with an id of 0 or less is skipped.
void CKrAppStoreProductData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrAppStoreProductInfo>();
    info->m_iId = id;
    info->m_strName = row.s(2);
    info->m_strText = row.s(3);
    // Fields 4 to 7 fill the four values.
    for (std::size_t n = 0; n < info->m_values.size(); ++n) info->m_values[n] = row.i(4 + static_cast<int>(n));
    info->m_strText2 = row.s(8);
    m_pInfo->set(id, info.get());
}
