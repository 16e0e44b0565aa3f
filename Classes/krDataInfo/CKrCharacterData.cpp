// Character rows: eight (texture, event) act pairs; character 1 gets five more acts.
#include "krDataInfo/CKrCharacterData.h"

#include "app/KrInteger.h"
#include "krDataInfo/KrdRow.h"

namespace {

// The hero's acts 9 to 13, which the table file does not hold.
constexpr int kHeroExtraTextures[] = {0, 8, 9, 10, 11};
constexpr int kHeroCharacterId = 1;

}  // namespace

void CKrCharacterData::FileRow(const KrdRow& row) {
    const int id = row.i(1);
    if (id <= 0) return;
    auto info = KrNew<CKrCharacterInfo>();
    info->m_iId = id;
    info->m_strName = row.s(2);
    info->m_iValue1 = row.i(3);
    info->m_iValue2 = row.i(4);
    info->m_iBuilding = row.i(5);
    info->m_iBarHeight = row.i(6);
    info->m_iValue3 = row.i(7);
    info->m_strText = row.s(8);
    info->m_pTextureIds = engine::Array::createWithCapacity(8);
    info->m_pEventIds = engine::Array::createWithCapacity(8);
    for (int act = 0; act < 8; ++act) {
        info->m_pTextureIds->add(KrInteger::create(row.i(9 + 2 * act)));
        info->m_pEventIds->add(KrInteger::create(row.i(10 + 2 * act)));
    }
    if (id == kHeroCharacterId) {
        for (int texture : kHeroExtraTextures) {
            info->m_pTextureIds->add(KrInteger::create(texture));
            info->m_pEventIds->add(KrInteger::create(0));
        }
    }
    m_pInfo->set(id, info.get());
}
