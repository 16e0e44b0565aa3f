// The campaign's waves as the pack holds them: from level 4, where the roster has three kinds and
// more, no kind fills more than half a level (a wave of one kind, say untargetable bombers, is
// no fight and drops nothing).
#include "app/CSingleton.h"
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrEnemyAndBossCharInfo.h"
#include "krDataInfo/CKrEnemyAndBossInfo.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

TEST(ContentMix, NoEnemyKindFillsMoreThanHalfALevelFromLevelFour) {
    const char* pack = std::getenv("KORVATH_RESOURCES");
    ASSERT_TRUE(pack && *pack);
    engine::FileUtils::getInstance().setResourceRoot(pack);
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    ASSERT_TRUE(data->Load());
    for (int level = 4; level <= 50; ++level) {
        const CKrLevelInfo* row = data->GetBattleLevelDataInfo(ConfigData::GetWarId(level), ConfigData::GetCurWarChapter(level));
        ASSERT_NE(row, nullptr) << level;
        std::map<int, int> kinds;
        int total = 0;
        for (engine::Ref* group : *row->m_pGroups) {
            for (engine::Ref* enemy : *static_cast<CKrEnemyAndBossInfo*>(group)->m_pEnemies) {
                ++kinds[static_cast<CKrEnemyAndBossCharInfo*>(enemy)->m_iUnitId];
                ++total;
            }
        }
        for (const auto& [unit, count] : kinds) EXPECT_LE(2 * count, total) << "level " << level << ": " << count << " of " << unit;
    }
    data->Unload();
}
