// Key rules of the grouped tables and the row rules of the smaller one-record-a-row tables.
#include "KrdBytes.h"

#include "app/KrInteger.h"
#include "krDataInfo/CKrCharacterData.h"
#include "krDataInfo/CKrEndlessData.h"
#include "krDataInfo/CKrEndlessEnemyInfo.h"
#include "krDataInfo/CKrEndlessStep.h"
#include "krDataInfo/CKrHonorTipsData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/CKrTextureData.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpCharacterData.h"
#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/CKrUpSkillData.h"
#include "krDataInfo/KrLevelStoryData.h"
#include "krDataInfo/KrLevelStoryNodeInfo.h"
#include "krDataInfo/KrStoryData.h"
#include "support/LogCapture.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Keeps the stored order, so comparing the result checks the order of the levels as well as their
// numbers.
std::vector<int> levelNumbers(const engine::Array* levels) {
    std::vector<int> numbers;
    for (engine::Ref* level : *levels) numbers.push_back(static_cast<CKrLevels*>(level)->m_iLevel);
    return numbers;
}

// The id is stored without its sign, so -1005 opens entry 1005. Rows without an id extend the
// entry last opened, and a row before the first entry is dropped.
TEST(CKrLevelUpData, GroupingByAbsoluteId) {
    const auto& s = krd::kLevelUp;
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {{5, 1}}, {{6, "before any entry"}})
        .row(s, {{1, -1005}, {3, 2}, {5, 1}, {7, 0}, {10, 100}}, {{2, "盾卫"}, {4, "icon/1005"}})
        .row(s, {{5, 2}, {7, 10}})
        .row(s, {{5, 0}})
        .row(s, {{5, 5}, {7, 30}})
        .row(s, {{1, 1006}, {5, 0}})
        .row(s, {{1, 1007}, {5, 1}})
        .row(s, {{1, 1007}, {5, 1}, {7, 99}})
        .row(s, {{5, 2}});
    CKrLevelUpData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    EXPECT_EQ(table.Count(), 3u);

    const CKrLevelUpInfo* shield = table.GetInfo(1005);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->m_iId, 1005);
    EXPECT_EQ(shield->m_strName, "盾卫");
    EXPECT_EQ(shield->m_strIcon, "icon/1005");
    // The row with level 0 adds nothing, and the gap between 2 and 5 stays.
    EXPECT_EQ(levelNumbers(shield->m_pLevels.get()), (std::vector<int>{1, 2, 5}));
    // The top level is a level number, not a count: it is 5 although three levels are stored.
    EXPECT_EQ(shield->m_iTopLevel, 5);

    const CKrLevelUpInfo* empty = table.GetInfo(1006);
    ASSERT_NE(empty, nullptr);
    // An id with level 0 still opens an entry, only without levels, and its top level stays 0.
    EXPECT_TRUE(empty->m_pLevels->empty());
    EXPECT_EQ(empty->m_iTopLevel, 0);

    // The reopened entry replaced the first one; the rows after it extend the new one.
    const CKrLevelUpInfo* reopened = table.GetInfo(1007);
    ASSERT_NE(reopened, nullptr);
    // 1007 was opened twice. Had the first entry survived there would be three levels, but only
    // the reopening row and the level 2 row after it remain.
    ASSERT_EQ(reopened->m_pLevels->count(), 2u);
    EXPECT_EQ(reopened->m_pLevels->atAs<CKrLevels>(0)->m_iHonour, 99);
}

// Negating INT_MIN does not fit in an int, so such a row can open no group. It also closes the
// current one: the next row, which has no id, must not slip into 2001.
TEST(CKrUpCharacterData, IntMinOpensNoGroupAndIsLogged) {
    const auto& s = krd::kUpCharacter;
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {{1, 2001}, {5, 1}, {7, 201}, {9, 60}})
        .row(s, {{1, INT_MIN}, {5, 1}, {7, 999}})
        .row(s, {{5, 2}, {7, 999}})
        .row(s, {{1, 2002}, {5, 1}, {7, 202}, {19, 12005}});
    testsupport::LogCapture log;
    CKrUpCharacterData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(log.count("has no absolute value"), 1);
    ASSERT_NE(table.GetInfo(2001), nullptr);
    ASSERT_EQ(table.GetInfo(2001)->m_pLevels->count(), 1u);  // the INT_MIN group's rows went nowhere
    const auto* row = table.GetInfo(2001)->m_pLevels->atAs<CKrUpCharacter>(0);
    EXPECT_EQ(row->GetValue(CKrUpCharacter::CHARACTER_ID), 201);
    EXPECT_EQ(row->GetValue(CKrUpCharacter::MAX_BLOOD), 60);
    EXPECT_EQ(table.GetInfo(2002)->m_pLevels->atAs<CKrUpCharacter>(0)->GetValue(CKrUpCharacter::SKILL_ID), 12005);
}

TEST(CKrUpSkillData, ParametersByNumber) {
    const auto& s = krd::kUpSkill;
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {{1, 10001}, {5, 1}, {7, 12}, {18, 77}}, {{6, "一级"}});
    CKrUpSkillData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    const auto* level = table.GetInfo(10001)->m_pLevels->atAs<CKrUpSkill>(0);
    // Parameters count from 1 and start at field 7, so number n comes from field n + 6: 1 from
    // field 7 and 12 from field 18. A number past the last one gives 0.
    EXPECT_EQ(level->GetParam(1), 12);
    EXPECT_EQ(level->GetParam(12), 77);
    EXPECT_EQ(level->GetParam(13), 0);
    EXPECT_EQ(level->m_strLevelName, "一级");
}

// Each enemy takes the next stretch of a running total that starts at 1. Weights 3, 1 and 6 give 1
// to 3, 4 to 4 and 5 to 10, so a number from 1 to 10 falls in exactly one range.
TEST(CKrEndlessData, WeightRangesTileEachEntry) {
    const auto& s = krd::kEndless;
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {{16, 2001}, {17, 5}})  // before any entry
        .row(s, {{1, 1}, {7, 1}, {8, 6}, {9, 0}, {10, 60}, {16, 2001}, {17, 3}, {18, 15}})
        .row(s, {{7, 0}, {8, 9}, {16, 2002}, {17, 1}})
        .row(s, {{16, 0}, {17, 50}})
        .row(s, {{7, 2}, {9, 60}, {10, 120}, {16, 2003}, {17, 6}})
        .row(s, {{16, 2004}, {17, 0}})
        .row(s, {{1, 2}, {16, 2005}, {17, 4}});
    CKrEndlessData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    const CKrEndlessInfo* first = table.GetInfo(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->m_pSteps->count(), 2u);  // the marker-0 row added no step
    EXPECT_EQ(first->m_pSteps->atAs<CKrEndlessStep>(0)->m_iDrop, 6);
    EXPECT_EQ(first->m_pSteps->atAs<CKrEndlessStep>(1)->m_iEnd, 120);
    struct Range {
        int unit, position, start, end;
    };
    // Unit 2004 has weight 0, so its range ends before it starts and no number can fall in it. It
    // still takes a position in the list.
    const Range expected[] = {{2001, 0, 1, 3}, {2002, 1, 4, 4}, {2003, 2, 5, 10}, {2004, 3, 11, 10}};
    ASSERT_EQ(first->m_pEnemies->count(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto* enemy = first->m_pEnemies->atAs<CKrEndlessEnemyInfo>(i);
        EXPECT_EQ(enemy->m_iUnitId, expected[i].unit);
        EXPECT_EQ(enemy->m_iPosition, expected[i].position);
        EXPECT_EQ(enemy->m_iRangeStart, expected[i].start);
        EXPECT_EQ(enemy->m_iRangeEnd, expected[i].end);
    }
    // The row with unit 0 is skipped entirely, so its weight of 50 is not in the total.
    EXPECT_EQ(first->m_iTotalWeight, 10);
    const auto* second = table.GetInfo(2)->m_pEnemies->atAs<CKrEndlessEnemyInfo>(0);
    // The running total and the positions start afresh with each entry.
    EXPECT_EQ(second->m_iRangeStart, 1);
    EXPECT_EQ(second->m_iRangeEnd, 4);
    EXPECT_EQ(second->m_iPosition, 0);
}

// Here an id keeps its sign, so -1 is a story of its own, while 0 continues the story last opened.
// A row before the first story is dropped, and an id that appears again replaces its earlier
// story.
TEST(KrLevelStoryData, StoriesOpenAndReplace) {
    const auto& s = krd::kLevelStory;
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(s, {}, {{2, "singleword"}, {4, "dropped"}})
        .row(s, {{1, -1}}, {{2, "right_head"}, {3, "role_junguan"}})
        .row(s, {{1, 0}, {5, 1001}}, {{2, "left_role_in"}})
        .row(s, {{1, 21}}, {{4, "old"}})
        .row(s, {{1, 21}, {10, 40}}, {{4, "new"}});
    KrLevelStoryData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    EXPECT_EQ(table.Count(), 2u);
    const KrLevelStoryInfo* fail = table.GetInfo(-1);
    ASSERT_NE(fail, nullptr);
    // The second node comes from the row with id 0, which joined story -1.
    ASSERT_EQ(fail->m_pNodes->count(), 2u);
    EXPECT_EQ(fail->m_pNodes->atAs<KrLevelStoryNodeInfo>(0)->m_strRole, "role_junguan");
    EXPECT_EQ(fail->m_pNodes->atAs<KrLevelStoryNodeInfo>(1)->m_iUnit, 1001);
    const KrLevelStoryInfo* replaced = table.GetInfo(21);
    ASSERT_EQ(replaced->m_pNodes->count(), 1u);
    EXPECT_EQ(replaced->m_pNodes->atAs<KrLevelStoryNodeInfo>(0)->m_strWords, "new");
    EXPECT_EQ(replaced->m_pNodes->atAs<KrLevelStoryNodeInfo>(0)->m_iValue, 40);
}

// The key is the row's place in the file, counted from 1. Row i stores 100 * i with i counted from
// 0, so key 3 must hold 200.
TEST(KrStoryData, RowsAreKeyedByRowNumber) {
    KrdBytes bytes = KrdBytes::withHeader();
    for (int i = 0; i < 5; ++i) bytes.row(krd::kEntryStory, {{9, 100 * i}}, {{1, "singleword"}});
    KrStoryData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    ASSERT_EQ(table.Count(), 5u);
    for (int key = 1; key <= 5; ++key) {
        ASSERT_NE(table.GetInfo(key), nullptr);
        EXPECT_EQ(table.GetInfo(key)->m_iNumber, key);
        EXPECT_EQ(table.GetInfo(key)->m_iValue, 100 * (key - 1));
    }
}

// An id of 0 or below is an ordinary key in this table, unlike the texture table, which drops id
// 0. The six texts come from fields 2 to 7, so field 2 is slot 0 and field 7 is slot 5.
TEST(CKrHonorTipsData, EveryRowIsKept) {
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(krd::kHonorTips, {{1, 0}}, {{2, "zero"}}).row(krd::kHonorTips, {{1, -4}}, {{7, "negative"}});
    CKrHonorTipsData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    ASSERT_NE(table.GetInfo(0), nullptr);
    EXPECT_EQ(table.GetInfo(0)->m_texts[0], "zero");
    ASSERT_NE(table.GetInfo(-4), nullptr);
    EXPECT_EQ(table.GetInfo(-4)->m_texts[5], "negative");
}

TEST(CKrCharacterData, TheHeroGetsThirteenActs) {
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(krd::kCharacter, {{1, 1}, {9, 101}, {10, 131}, {23, 108}})
        .row(krd::kCharacter, {{1, 201}, {9, 20101}, {24, 5}});
    CKrCharacterData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    const CKrCharacterInfo* hero = table.GetInfo(1);
    ASSERT_EQ(hero->GetActCount(), 13);
    // Character 1 gets five acts beyond the eight read from the row. Their texture ids are fixed
    // values, not fields, and their event ids are 0.
    const int appended[] = {0, 8, 9, 10, 11};
    for (int act = 9; act <= 13; ++act) {
        EXPECT_EQ(hero->GetActTextureId(act), appended[act - 9]);
        EXPECT_EQ(hero->GetActEventId(act), 0);
    }
    EXPECT_EQ(hero->GetActTextureId(1), 101);
    EXPECT_EQ(hero->GetActEventId(1), 131);
    // Act n takes its texture from field 9 + 2 * (n - 1) and its event from the field after it, so
    // act 8 reads 23 and 24.
    EXPECT_EQ(hero->GetActTextureId(8), 108);
    const CKrCharacterInfo* enemy = table.GetInfo(201);
    EXPECT_EQ(enemy->GetActCount(), 8);
    EXPECT_EQ(enemy->GetActEventId(8), 5);
    // Other characters stop at eight acts, and asking for a further one gives 0.
    EXPECT_EQ(enemy->GetActTextureId(9), 0);
}

// The row with id 0 is kept out of both the records and the id dictionary, so the two stay in
// step. The id dictionary maps each id to an integer object with the same value.
TEST(CKrTextureData, KeptTexturesEnterBothDictionaries) {
    KrdBytes bytes = KrdBytes::withHeader();
    bytes.row(krd::kTexture, {{1, 0}}, {{2, "zero"}}).row(krd::kTexture, {{1, 90281}, {4, 4}}, {{2, "e028_shouji"}});
    CKrTextureData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    EXPECT_EQ(table.Count(), 1u);
    ASSERT_EQ(table.GetAllId()->count(), 1u);
    EXPECT_EQ(table.GetAllId()->getAs<engine::Integer>(90281)->getValue(), 90281);
    EXPECT_EQ(table.GetInfo(90281)->m_strAnimName, "e028_shouji");
    table.Unload();
    // After Unload the id dictionary is gone, not merely empty, which is what the catalogue passes
    // on as null.
    EXPECT_EQ(table.GetAllId(), nullptr);
}

}  // namespace
