// The mini fixture set that headless flow tests load: built in fixture mode, read by the catalogue.
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrBattleAndLevelInfo.h"
#include "krDataInfo/CKrEndlessInfo.h"
#include "krDataInfo/CKrEnemyAndBossCharInfo.h"
#include "krDataInfo/CKrEnemyAndBossInfo.h"
#include "krDataInfo/CKrLevelInfo.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(MiniTables, HoldTheSmallCampaign) {
    // The catalogue reads its files below the resource root, so the root has to be set before
    // Load.
    engine::FileUtils::getInstance().setResourceRoot(KORVATH_MINI_TABLES);
    CAllInfoData* data = CAllInfoData::instance();
    ASSERT_TRUE(data->Load());
    EXPECT_EQ(data->GetBattleAndLevelDataInfo(1)->m_pLevels->count(), 10u);
    // Level ids run on across wars: war 1 has ten levels, so the first level of war 2 has id 11.
    EXPECT_EQ(data->GetBattleLevelDataInfo(2, 1)->m_iId, 11);
    EXPECT_EQ(data->GetLastRushLevelID(), 2);
    EXPECT_EQ(data->GetEndlessDataInfo(1)->m_pSteps->count(), 2u);
    EXPECT_NE(data->GetLevelStoryNode(-1), nullptr);
    EXPECT_NE(data->GetLevelStoryNode(21), nullptr);
    EXPECT_STREQ(data->GetSoundFileName(2000040), "sound/silent.wav");
    // A set ignores repeats, so the comparison below says that these three units, and no others,
    // appear somewhere in war 1.
    std::set<int> units;
    for (int n = 1; n <= 10; ++n) {
        for (engine::Ref* group : *data->GetBattleLevelDataInfo(1, n)->m_pGroups) {
            for (engine::Ref* enemy : *static_cast<CKrEnemyAndBossInfo*>(group)->m_pEnemies) {
                units.insert(static_cast<CKrEnemyAndBossCharInfo*>(enemy)->m_iUnitId);
            }
        }
    }
    EXPECT_EQ(units, (std::set<int>{2001, 2002, 2024}));
    // Every unit the small campaign needs must have a row at level 1; the id is printed to show
    // which one is absent.
    for (int id : {1001, 9001, 3000, 2001, 2002, 2024}) EXPECT_NE(data->GetUpCharacter(id, 1), nullptr) << id;
    data->Unload();
}

}  // namespace
