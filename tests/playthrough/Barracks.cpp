#include "Barracks.h"

#include "app/CSingleton.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <optional>

namespace playthrough {

namespace {

// The cheapest upgrade the profile can make now.
std::optional<Upgrade> cheapest() {
    const ConfigData* profile = ConfigData::GetInstance();
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    std::optional<Upgrade> best;
    for (int id : profile->GetUnlockedIDs()) {
        const int level = profile->GetCurLevelByID(id);
        const CKrLevelUpInfo* info = data->GetLevelUpDataInfo(id);
        if (level <= 0 || !info || level >= info->m_iTopLevel) continue;
        const CKrLevels* row = data->GetLevelUp(id, level);
        const CKrLevels* next = data->GetLevelUp(id, level + 1);
        if (!row || !next || row->m_iSilver <= 0 || static_cast<int64_t>(profile->getHonor()) < next->m_iHonour ||
            static_cast<uint32_t>(row->m_iSilver) > profile->getSilver())
            continue;
        if (!best || row->m_iSilver < best->silver) best = Upgrade{id, level + 1, row->m_iSilver};
    }
    return best;
}

}  // namespace

std::vector<Upgrade> SpendSilverOnUpgrades() {
    ConfigData* profile = ConfigData::GetInstance();
    std::vector<Upgrade> made;
    while (const std::optional<Upgrade> next = cheapest()) {
        const uint32_t silver = profile->getSilver();
        profile->SilverUpgrade(next->id + 2000);
        EXPECT_EQ(profile->GetCurLevelByID(next->id), next->toLevel) << "upgrade of " << next->id;
        EXPECT_EQ(profile->getSilver(), silver - static_cast<uint32_t>(next->silver)) << "the upgrade costs its row's silver";
        if (profile->GetCurLevelByID(next->id) != next->toLevel) break;
        made.push_back(*next);
    }
    return made;
}

}  // namespace playthrough
