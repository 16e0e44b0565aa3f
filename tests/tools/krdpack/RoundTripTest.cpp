// The whole content pack, written by krdpack and read back by the game's catalogue.
#include "KrdWriter.h"
#include "PackSource.h"

#include "app/KrInteger.h"
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrAppStoreProductData.h"
#include "krDataInfo/CKrBattleAndLevelInfo.h"
#include "krDataInfo/CKrCharacterInfo.h"
#include "krDataInfo/CKrEnemyAndBossCharInfo.h"
#include "krDataInfo/CKrEnemyAndBossInfo.h"
#include "krDataInfo/CKrEndlessInfo.h"
#include "krDataInfo/CKrEventInfo.h"
#include "krDataInfo/CKrFarAttackBulletInfo.h"
#include "krDataInfo/CKrHonorTipsInfo.h"
#include "krDataInfo/CKrItemInfo.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/CKrTeachingMsgInfo.h"
#include "krDataInfo/CKrTextureInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/KrLevelStoryNodeInfo.h"
#include "krDataInfo/KrStoryData.h"
#include "krDataInfo/KrStoryInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Writes the authored pack's table files into `root` and loads them into the catalogue.
void loadWholePack(const testsupport::TempDir& root, krdpack::Pack& pack) {
    // An ASSERT failure returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to keep from going on with a half-loaded catalogue.
    krdpack::Diagnostics diagnostics;
    pack = packsource::buildPack(packsource::readDocuments(), diagnostics);
    ASSERT_FALSE(diagnostics.failed());
    // Each file takes its name from the schema, and all of them must be on disk before Load reads
    // them back.
    for (const auto& [schema, table] : pack.tables) {
        ASSERT_TRUE(krdpack::writeTable(table, root.path() + std::string(schema->file)));
    }
    engine::FileUtils::getInstance().setResourceRoot(root.path());
    ASSERT_TRUE(CAllInfoData::instance()->Load());
}

TEST(RoundTrip, TheWholePackLoadsThroughTheCatalogue) {
    testsupport::TempDir root;
    krdpack::Pack pack;
    ASSERT_NO_FATAL_FAILURE(loadWholePack(root, pack));
    CAllInfoData* data = CAllInfoData::instance();

    // Character and texture: the hero's thirteen acts and its melee animation.
    const CKrCharacterInfo* hero = data->GetCharacterDataInfo(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetActCount(), 13);
    std::string animation;
    EXPECT_TRUE(data->GetCharacterAnimation(1, 3, animation));
    EXPECT_EQ(animation, "p001_attack");
    EXPECT_EQ(data->GetCharacterActTexInfo(1, 3)->m_strSound, "sound/fx_sword.wav");
    EXPECT_EQ(data->GetCharacterActTexInfo(1, 10)->m_strAnimName, "p001_win");
    EXPECT_EQ(data->GetTextureDataInfo(90281)->m_strAnimName, "e028_shouji");
    // Comparing with the pack's own row count catches textures lost or merged on the way, without
    // a number to update whenever one is added.
    EXPECT_EQ(data->GetAllTextureID()->count(), pack.table(krd::kTexture).rows.size());
    // Event: the ninja's random branch.
    const CKrEventInfo* branch = data->GetCharacterAnimationEvent(210, 3);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->m_iType, CKrEventInfo::TYPE_RANDOM_BRANCH);
    // A high roll of 75 takes branch 0 and a low roll of 5 takes branch 4, so branches are
    // numbered from the top of the range downwards.
    EXPECT_EQ(branch->PickBranch(75), 0);
    EXPECT_EQ(branch->PickBranch(5), 4);
    EXPECT_EQ(branch->GetText(2), "p210_attack_b");
    // Sound, item, tutorial text, honour tips.
    EXPECT_STREQ(data->GetSoundFileName(1000010), "sound/ui_victory.wav");
    EXPECT_STREQ(data->GetSoundFileName(2000040), "sound/fx_arrow.wav");
    EXPECT_EQ(data->GetItemDataInfo(1)->m_strName, "银元");
    // The doubled backslash stands for a backslash and the letter n, two characters in the table.
    // A real line break there would be rejected by the pack check.
    EXPECT_EQ(data->GetTeachingMsgDataInfo(207)->m_strText2, "你已掌握作战要领！\\n走近掉落的星星即可拾取。");
    EXPECT_NE(data->GetHonorTipsDataInfo(1), nullptr);
    // Upgrades: the starter soldier's ramp and the hero's fifteen levels.
    EXPECT_EQ(data->GetLevelUp(1001, 2)->m_iHonour, 10);
    EXPECT_EQ(data->GetLevelUp(1001, 1)->m_iSilver, 100);
    EXPECT_EQ(data->GetLevelUpDataInfo(9001)->m_iTopLevel, 15);
    EXPECT_EQ(data->GetLevelUpDataInfo(1002)->m_strName, "步枪手");
    // Level 15 lies 14 steps above level 1, so 600 plus 14 times 150 gives 2700.
    EXPECT_EQ(data->GetUpCharacter(9001, 15)->GetValue(CKrUpCharacter::MAX_BLOOD), 600 + 150 * 14);
    EXPECT_EQ(data->GetUpCharacter(2019, 1)->GetValue(CKrUpCharacter::CHARACTER_ID), 157);
    EXPECT_EQ(data->GetUpSkill(10008, 1)->GetParam(11), 100);
    EXPECT_EQ(data->GetUpSkill(10009, 1)->GetParam(2), 50);
    // Skill 10009 has a single level, and asking for the next one gives nullptr rather than the
    // last level that exists.
    EXPECT_EQ(data->GetUpSkill(10009, 2), nullptr);
    EXPECT_EQ(data->GetFarAttackBulletDataInfo(2015)->m_iSpeed, 2500);
    EXPECT_EQ(data->GetFarAttackBulletDataInfo(1001), nullptr);  // melee: direct hit
    // Endless entry 1.
    const CKrEndlessInfo* endless = data->GetEndlessDataInfo(1);
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless->m_iTotalWeight, 107);
    // Steps and enemies share the entry's rows, so the rows after the sixth carry an enemy but no
    // step. Those blank steps must not be counted.
    EXPECT_EQ(endless->m_pSteps->count(), 6u);
    EXPECT_EQ(endless->m_pEnemies->count(), 13u);
    // Stories.
    EXPECT_EQ(data->GetStoryData()->Count(), 9u);
    EXPECT_EQ(data->GetStoryDataInfo(1)->m_strType, "singleword");
    // The fail story's id is negative, so this lookup also shows that the sign survives writing
    // and reading.
    const engine::Array* fail = data->GetLevelStoryNode(-1);
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->atAs<KrLevelStoryNodeInfo>(0)->m_strType, "right_head");
    EXPECT_EQ(fail->atAs<KrLevelStoryNodeInfo>(0)->m_strRole, "role_junguan");
    // Campaign: four wars, the tutorial level, an attack level, the rush.
    const std::size_t levels[] = {10, 10, 15, 15};
    for (int war = 1; war <= 4; ++war) {
        EXPECT_EQ(data->GetBattleAndLevelDataInfo(war)->m_pLevels->count(), levels[war - 1]);
    }
    const CKrLevelInfo* first = data->GetBattleLevelDataInfo(1, 1);
    EXPECT_EQ(first->m_strName, "八里庄");
    EXPECT_EQ(first->m_pGroups->count(), 6u);
    EXPECT_EQ(first->m_iEnemyCount, 19);
    EXPECT_EQ(first->m_pRewards->getAs<KrInteger>(1)->getValue(), 300);
    EXPECT_TRUE(data->GetBattleLevelDataInfo(1, 6)->IsAttackLevel());
    EXPECT_EQ(data->GetBattleLevelDataInfo(4, 15)->m_iEndStory, 502);
    EXPECT_EQ(data->GetLastRushLevelID(), 10);
    // The store-product file ships as a sample; the catalogue never loads it.
    EXPECT_EQ(data->GetAppStoreProductDataInfo(1), nullptr);
    // A separate object reads the store file from the same resource root, so this has to happen
    // while the temporary folder still exists.
    CKrAppStoreProductData store;
    ASSERT_TRUE(store.Load());
    EXPECT_NE(store.GetInfo(1), nullptr);
    // The catalogue is shared by all tests in the process and outlives this one, so it is emptied
    // before the next test loads its own tables.
    data->Unload();
}

TEST(RoundTrip, EveryRushStageFieldsItsWholeRoster) {
    testsupport::TempDir root;
    krdpack::Pack pack;
    ASSERT_NO_FATAL_FAILURE(loadWholePack(root, pack));
    CAllInfoData* data = CAllInfoData::instance();

    // Each stage brings its kinds to the rush roster; the last one ends with the boss 2025.
    const std::vector<std::vector<int>> added = {{2001, 2002, 2004}, {2003}, {2005, 2017}, {2006, 2018}, {2009},
                                                 {2010, 2019},       {2011, 2013}, {2012},   {2014},       {2015}};
    std::set<int> roster;
    // Stages count from 1 because the number is also passed as the level number; the list is read
    // at stage - 1.
    for (std::size_t stage = 1; stage <= added.size(); ++stage) {
        SCOPED_TRACE(stage);
        // The roster is never cleared, so stage 2 expects 2001, 2002, 2003 and 2004, although its
        // own list names only 2003.
        roster.insert(added[stage - 1].begin(), added[stage - 1].end());
        const CKrLevelInfo* level = data->GetBattleLevelDataInfo(10, static_cast<int>(stage));
        ASSERT_NE(level, nullptr);
        std::set<int> fielded;
        for (engine::Ref* group : *level->m_pGroups)
            for (engine::Ref* enemy : *static_cast<CKrEnemyAndBossInfo*>(group)->m_pEnemies)
                fielded.insert(static_cast<CKrEnemyAndBossCharInfo*>(enemy)->m_iUnitId);
        // The boss is added to a copy, which keeps the roster itself to the ordinary kinds.
        std::set<int> expected = roster;
        if (stage == added.size()) expected.insert(2025);
        // Comparing whole sets catches a kind that is missing as well as one that turns up too
        // early; how many of each appear is left open.
        EXPECT_EQ(fielded, expected);
    }
    data->Unload();
}

}  // namespace
