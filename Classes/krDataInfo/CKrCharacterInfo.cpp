// Act lookups of an art set.
#include "krDataInfo/CKrCharacterInfo.h"

#include "app/KrInteger.h"

namespace {

// Acts count from 1, so act 1 reads element 0. A missing column or an act outside it gives 0,
// which spares both callers their own checks.
int actValue(const engine::Array* column, int act) {
    if (!column || act < 1 || static_cast<std::size_t>(act) > column->count()) return 0;
    return column->atAs<KrInteger>(static_cast<std::size_t>(act - 1))->getValue();
}

}  // namespace

int CKrCharacterInfo::GetActTextureId(int act) const {
    return actValue(m_pTextureIds.get(), act);
}

int CKrCharacterInfo::GetActEventId(int act) const {
    return actValue(m_pEventIds.get(), act);
}
