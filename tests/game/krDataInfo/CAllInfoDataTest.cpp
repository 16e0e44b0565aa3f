// The catalogue: boot order, lookups by id, level, act and position, and the empty states.
#include "KrdBytes.h"

#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrAppStoreProductData.h"
#include "krDataInfo/CKrBattleAndLevelInfo.h"
#include "krDataInfo/CKrCharacterInfo.h"
#include "krDataInfo/CKrEventInfo.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "krDataInfo/CKrTextureInfo.h"
#include "krDataInfo/CKrUpSkill.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A resource root with a few small tables; every other table file is missing.
class CatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Character 201 is wired for three outcomes. Act 1 names texture 20101 and event 20131,
        // which both have rows below, while acts 2 and 3 name textures 20102 and 999, which have
        // none. Fields 9 and 10 are the texture and event of act 1, and each later act takes the
        // next pair.
        write(krd::kCharacter, KrdBytes::withHeader().row(krd::kCharacter, {{1, 201}, {9, 20101}, {10, 20131},
                                                                            {11, 20102}, {13, 999}}));
        write(krd::kTexture, KrdBytes::withHeader().row(krd::kTexture, {{1, 20101}, {4, 6}}, {{2, "p201_idle"}}));
        write(krd::kEvent, KrdBytes::withHeader().row(krd::kEvent, {{1, 20131}, {2, 1}, {4, 5}}));
        KrdBytes skill = KrdBytes::withHeader();
        for (int level = 1; level <= 3; ++level) {
            // Only the first row carries the id. The 0 in the others continues the same entry,
            // which gives skill 10001 three levels whose first parameter is 12, 11 and 10.
            skill.row(krd::kUpSkill, {{1, level == 1 ? 10001 : 0}, {5, level}, {7, 13 - level}});
        }
        write(krd::kUpSkill, skill);
        // The second row has no battle id, so level 42 joins battle 1 after level 41.
        write(krd::kBattleAndLevel, KrdBytes::withHeader()
                                        .row(krd::kBattleAndLevel, {{1, 1}, {3, 41}, {20, 1000}, {21, 2001}})
                                        .row(krd::kBattleAndLevel, {{3, 42}, {20, 1000}, {21, 2001}}));
        write(krd::kAppStoreProduct, KrdBytes::withHeader().row(krd::kAppStoreProduct, {{1, 1}}, {{2, "gold60"}}));
        engine::FileUtils::getInstance().setResourceRoot(m_root.path());
    }
    // The catalogue is one instance for the whole process. Without this, the tables of one test
    // would still be loaded in the next, and the tests that expect an unloaded catalogue would
    // fail.
    void TearDown() override { CAllInfoData::instance()->Unload(); }

    void write(const krd::TableSchema& schema, const KrdBytes& bytes) {
        m_root.write(std::string(schema.file), bytes.text());
    }

    testsupport::TempDir m_root;
};

TEST(CSingleton, OneInstance) {
    EXPECT_EQ(CAllInfoData::instance(), CAllInfoData::instance());
    EXPECT_FALSE(CAllInfoData::instance()->IsFinishedLoad());
}

TEST_F(CatalogueFixture, EveryLookupIsEmptyBeforeLoadAndAfterUnload) {
    CAllInfoData* data = CAllInfoData::instance();
    // The same checks run twice. The first pass sees a catalogue that is not loaded, then loads
    // and unloads it, so that the second pass proves Unload restores the same empty answers.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before Load" : "after Unload");
        std::string name = "untouched";
        EXPECT_FALSE(data->GetCharacterAnimation(201, 1, name));
        // Without tables the lookup fails and leaves the caller's string alone. A failed lookup in
        // a loaded catalogue clears it instead.
        EXPECT_EQ(name, "untouched");
        EXPECT_EQ(data->GetCharacterDataInfo(201), nullptr);
        EXPECT_EQ(data->GetCharacterActTexInfo(201, 1), nullptr);
        EXPECT_EQ(data->GetCharacterAnimationEventID(201, 1), 0);
        EXPECT_EQ(data->GetCharacterAnimationEvent(201, 1), nullptr);
        EXPECT_EQ(data->GetEventDataInfo(20131), nullptr);
        EXPECT_EQ(data->GetTextureDataInfo(20101), nullptr);
        EXPECT_EQ(data->GetAllTextureID(), nullptr);
        EXPECT_EQ(data->GetSoundDataInfo(2000000), nullptr);
        EXPECT_EQ(data->GetSoundFileName(2000000), nullptr);
        EXPECT_EQ(data->GetFarAttackBulletDataInfo(1002), nullptr);
        EXPECT_EQ(data->GetLevelUpDataInfo(1001), nullptr);
        EXPECT_EQ(data->GetLevelUp(1001, 1), nullptr);
        EXPECT_EQ(data->GetUpCharacterDataInfo(1001), nullptr);
        EXPECT_EQ(data->GetUpCharacter(1001, 1), nullptr);
        EXPECT_EQ(data->GetUpSkillDataInfo(10001), nullptr);
        EXPECT_EQ(data->GetUpSkill(10001, 1), nullptr);
        EXPECT_EQ(data->GetBattleAndLevelDataInfo(1), nullptr);
        EXPECT_EQ(data->GetBattleLevelDataInfo(1, 1), nullptr);
        EXPECT_EQ(data->GetLastRushLevelID(), 0);
        EXPECT_EQ(data->GetEndlessDataInfo(1), nullptr);
        EXPECT_EQ(data->GetStoryDataInfo(1), nullptr);
        EXPECT_EQ(data->GetLevelStoryNode(-1), nullptr);
        EXPECT_EQ(data->GetTeachingMsgDataInfo(1), nullptr);
        EXPECT_EQ(data->GetItemDataInfo(1), nullptr);
        EXPECT_EQ(data->GetHonorTipsDataInfo(1), nullptr);
        EXPECT_EQ(data->GetAppStoreProductDataInfo(1), nullptr);
        EXPECT_EQ(data->GetStoryData(), nullptr);
        EXPECT_EQ(data->GetUpSkillData(), nullptr);
        EXPECT_EQ(data->GetLevelUpData(), nullptr);
        if (pass == 0) {
            ASSERT_TRUE(data->Load());
            // Shows that the load really filled a table, so the second pass cannot succeed merely
            // because nothing was ever there.
            ASSERT_NE(data->GetCharacterDataInfo(201), nullptr);
            data->Unload();
            EXPECT_FALSE(data->IsFinishedLoad());
        }
    }
}

TEST_F(CatalogueFixture, MissingFilesLoadEmptyTablesAndTheLoadSucceeds) {
    testsupport::LogCapture log;
    CAllInfoData* data = CAllInfoData::instance();
    ASSERT_TRUE(data->Load());
    EXPECT_TRUE(data->IsFinishedLoad());
    EXPECT_EQ(log.count("CKrSoundData::Load() file open error!"), 1);
    // SetUp writes six files, but one is the store product table, which Load does not read. That
    // leaves five of the fifteen found and ten reported.
    EXPECT_EQ(log.count("@@@ getFileData error : "), 10);  // ten of the fifteen tables are missing
    EXPECT_EQ(log.count("CKrAppStoreProductData"), 0);       // never loaded, though its file exists
    for (int id : {1000001, 2000000, 2000040}) EXPECT_EQ(data->GetSoundFileName(id), nullptr);
    EXPECT_EQ(data->GetAppStoreProductDataInfo(1), nullptr);
    // Once loaded, these return the table object even when its file was missing, so null means not
    // loaded and not merely empty.
    EXPECT_NE(data->GetStoryData(), nullptr);
    EXPECT_NE(data->GetLevelUpData(), nullptr);
}

// Callers can tell two states apart: null while nothing is loaded, and a dictionary with no
// entries after a load that kept no row.
TEST_F(CatalogueFixture, TheTextureIdsAreAnEmptyDictionaryWhenNoRowIsKept) {
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
    } cases[] = {
        {"no file", ""},
        {"header only", KrdBytes::withHeader().text()},
        {"only rows without an id", KrdBytes::withHeader().row(krd::kTexture, {{1, 0}}, {{2, "a"}}).text()},
    };
    CAllInfoData* data = CAllInfoData::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already written a texture table with one good row, which would hide the case.
        // Removing a file that is not there is no error, so this also works after the "no file"
        // case.
        std::filesystem::remove(m_root.path() + std::string(krd::kTexture.file));
        if (!c.bytes.empty()) m_root.write(std::string(krd::kTexture.file), c.bytes);
        ASSERT_TRUE(data->Load());
        ASSERT_NE(data->GetAllTextureID(), nullptr);
        EXPECT_EQ(data->GetAllTextureID()->count(), 0u);
        // Each case loads from scratch, so the tables of the previous one must go first.
        data->Unload();
        EXPECT_EQ(data->GetAllTextureID(), nullptr);
    }
}

TEST_F(CatalogueFixture, LookupsByActLevelAndPosition) {
    CAllInfoData* data = CAllInfoData::instance();
    ASSERT_TRUE(data->Load());
    ASSERT_NE(data->GetCharacterActTexInfo(201, 1), nullptr);
    EXPECT_EQ(data->GetCharacterActTexInfo(201, 1)->m_strAnimName, "p201_idle");
    // Acts count from 1, and an ordinary character has eight, so 0 and 9 lie just outside the
    // range and give null.
    EXPECT_EQ(data->GetCharacterActTexInfo(201, 0), nullptr);
    EXPECT_EQ(data->GetCharacterActTexInfo(201, 9), nullptr);
    EXPECT_EQ(data->GetCharacterAnimationEventID(201, 1), 20131);
    ASSERT_NE(data->GetCharacterAnimationEvent(201, 1), nullptr);
    EXPECT_EQ(data->GetCharacterAnimationEvent(201, 1)->m_iDelay, 5);
    EXPECT_EQ(data->GetCharacterAnimationEvent(201, 2), nullptr);  // event id 0: no lookup
    std::string name;
    EXPECT_TRUE(data->GetCharacterAnimation(201, 1, name));
    EXPECT_EQ(name, "p201_idle");

    struct Case {
        int act;
        const char* box;
    };
    // Both acts have a texture id but no texture row for it: 20102 for act 2 and 999 for act 3.
    // The failed lookup empties the string and raises exactly one message box that names the
    // character and the act.
    for (const Case& c : {Case{2, "Anim(201) iActId(2) 錯誤!"}, Case{3, "Anim(201) iActId(3) 錯誤!"}}) {
        // Records pile up across calls, so they are cleared to let the size check count this case
        // alone.
        engine::MessageBoxes::clearRecords();
        name = "stale";
        EXPECT_FALSE(data->GetCharacterAnimation(201, c.act, name));
        EXPECT_EQ(name, "");
        ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
        EXPECT_EQ(engine::MessageBoxes::records()[0].title, "當機囉");
        EXPECT_EQ(engine::MessageBoxes::records()[0].text, c.box);
    }

    // Levels count from 1 and the entry has three, so these are the value below the range, the one
    // above it and a negative.
    for (int level : {0, 4, -1}) EXPECT_EQ(data->GetUpSkill(10001, level), nullptr);
    ASSERT_NE(data->GetUpSkill(10001, 3), nullptr);
    // SetUp stored 13 - level in the first parameter, which makes 10 for level 3.
    EXPECT_EQ(data->GetUpSkill(10001, 3)->GetParam(1), 10);

    ASSERT_NE(data->GetBattleLevelDataInfo(1, 1), nullptr);
    EXPECT_EQ(data->GetBattleLevelDataInfo(1, 1)->m_iId, 41);  // by position, whatever the id
    EXPECT_EQ(data->GetBattleLevelDataInfo(1, 2)->m_iId, 42);
    EXPECT_EQ(data->GetBattleLevelDataInfo(1, 3), nullptr);
    EXPECT_EQ(data->GetBattleLevelDataInfo(2, 1), nullptr);
    // A loaded table without a rush level gives the same 0 as a catalogue that is not loaded.
    EXPECT_EQ(data->GetLastRushLevelID(), 0);
}

TEST_F(CatalogueFixture, TheStoreProductTableCanLoadOnItsOwn) {
    // The catalogue skips this table, so a separate object loads it here, from the resource root
    // that SetUp has set.
    CKrAppStoreProductData table;
    ASSERT_TRUE(table.Load());
    ASSERT_NE(table.GetInfo(1), nullptr);
    EXPECT_EQ(table.GetInfo(1)->m_strName, "gold60");
}

}  // namespace
