// The endless snapshot: its file, the saved-flag rule, the unit cap and fresh unit ids.
#include "ProfileFixture.h"

#include "app/GameSettings.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "engine/MessageBox.h"
#include "vo/EncipheredFile.h"
#include "vo/EndlessData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using profiletest::ProfileFixture;

namespace {

// Position x is derived from the id (id 5 gives 105.5), so a unit can still be recognised after a
// load has given it another id. The caller gets ownership and hands it on to the snapshot's lists.
std::unique_ptr<SCharacterData> unit(int uniqueId, int characterId, int health = 100) {
    auto record = std::make_unique<SCharacterData>();
    record->uniqueId = uniqueId;
    record->characterId = characterId;
    record->health = health;
    record->level = 3;
    record->x = 100.5f + static_cast<float>(uniqueId);
    record->y = 200.25f;
    record->drop = 2;
    return record;
}

// Deciphers a snapshot image. The 2836 record bytes are a 36-byte head and room for 100 units of
// 28 bytes, fifty of each kind: 36 + 2 * 50 * 28.
ByteRecord fileRecord(const std::string& bytes) {
    return EncipheredFile::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 4096, 2836,
                                  EncipheredFile::KeyFromText(GameSettings::get(Setting::SnapshotKey)));
}

}  // namespace

class EndlessSnapshot : public ProfileFixture {
protected:
    std::string snapshotPath() const { return savePath("qlt40"); }
};

TEST_F(EndlessSnapshot, FirstEntryWritesTheFileAndContinueStartsANewRun) {
    EndlessData snapshot;
    snapshot.InitLastFightData();
    EXPECT_EQ(readFile(snapshotPath()).size(), 4096u);
    EXPECT_FALSE(snapshot.isSaved());
    // A second object reads the file that the first one wrote. The file exists now, but its flag
    // is 0, so there is still no run to continue.
    EndlessData reloaded;
    reloaded.InitLastFightData();
    EXPECT_FALSE(reloaded.isSaved());
    EXPECT_EQ(reloaded.getEndlessStep(), 1);
    EXPECT_TRUE(reloaded.GetMapEnemyList().empty());
}

TEST_F(EndlessSnapshot, TheSavedFlagWrittenIsTheOneFromBeforeTheSave) {
    EndlessData snapshot;
    snapshot.InitLastFightData();  // missing file: written, then the flag is cleared
    EXPECT_EQ(fileRecord(readFile(snapshotPath())).u8(32), 0);
    // The save writes the flag as it stands and raises it in memory only after that. Byte 32 is
    // therefore still 0 here and becomes 1 with the next save.
    snapshot.SaveCurFightData();
    EXPECT_EQ(fileRecord(readFile(snapshotPath())).u8(32), 0);
    snapshot.SaveCurFightData();
    EXPECT_EQ(fileRecord(readFile(snapshotPath())).u8(32), 1);
    // A lost run clears the flag before its final save: the file cannot be continued.
    snapshot.setSaved(false);
    snapshot.SaveCurFightData();
    EndlessData reloaded;
    reloaded.InitLastFightData();
    EXPECT_FALSE(reloaded.isSaved());
}

TEST_F(EndlessSnapshot, ARunSavedTwiceComesBackWithFreshUnitIds) {
    GameModel* model = GameModel::GetInstance();
    EndlessData snapshot;
    snapshot.InitLastFightData();
    model->m_iEndlessStep = 4;
    model->m_icurTime = 93.5f;
    model->m_fEndlessSpawnTime = 2.25f;
    // Copies step, time and spawn time from the model into the snapshot, so the model has to be
    // set first.
    snapshot.SetFightProgressData();
    snapshot.setPlayerPos({812.5f, 300});
    snapshot.SetPlayerBlood(1234);
    // Kept in one byte of the file: 300 - 256 leaves 44 after the reload.
    snapshot.setCallCoin(300);
    // Added with the higher id first, to show that the file follows the ids and not the order of
    // adding.
    snapshot.AddInEnemyList(unit(7, 2003));
    snapshot.AddInEnemyList(unit(3, 2001));
    snapshot.AddInSoldierList(unit(5, 1002));
    snapshot.SaveCurFightData();
    // The second save is needed: the first still writes the flag as 0, and isSaved would be false
    // after the reload.
    snapshot.SaveCurFightData();

    // Ids are handed out from 500 in the order of loading: enemies get 500 and 501, then the
    // soldier gets 502.
    model->SetUniqueID(500);
    EndlessData reloaded;
    reloaded.InitLastFightData();
    EXPECT_TRUE(reloaded.isSaved());
    EXPECT_EQ(reloaded.getcallCoin(), 44);  // battle points keep one byte
    EXPECT_EQ(reloaded.getPlayerBlood(), 1234);
    EXPECT_FLOAT_EQ(reloaded.GetPlayerPos().x, 812.5f);
    EXPECT_EQ(reloaded.getEndlessStep(), 4);
    EXPECT_FLOAT_EQ(reloaded.getTimeInStep(), 93.5f);
    EXPECT_FLOAT_EQ(reloaded.getTimeSinceSpawn(), 2.25f);
    ASSERT_EQ(reloaded.GetMapEnemyList().size(), 2u);
    ASSERT_EQ(reloaded.GetMapSoldierList().size(), 1u);
    // Enemies were written in unit-id order (3, 7) and take new ids from the model.
    const auto& enemies = reloaded.GetMapEnemyList();
    EXPECT_EQ(enemies.at(500)->characterId, 2001);
    EXPECT_EQ(enemies.at(501)->characterId, 2003);
    EXPECT_EQ(enemies.at(501)->uniqueId, 501);
    EXPECT_EQ(enemies.at(500)->drop, 2);
    EXPECT_EQ(reloaded.GetMapSoldierList().at(502)->drop, 0);  // own units keep no drop
    // 100.5 + 5: the position still comes from the old id 5, so only the id was replaced.
    EXPECT_FLOAT_EQ(reloaded.GetMapSoldierList().at(502)->x, 105.5f);

    model->m_iEndlessStep = 9;
    // With a new run asked for, the model gets step 1 and time 0, not the 4 and 93.5 that the
    // snapshot still holds from the file.
    reloaded.SetEndlessType(ENDLESS_NEW);
    reloaded.InitFightProgressData();
    EXPECT_EQ(model->m_iEndlessStep, 1);
    EXPECT_EQ(model->m_icurTime, 0);
}

TEST_F(EndlessSnapshot, AtMostFiftyUnitsOfEachKindAreSaved) {
    EndlessData snapshot;
    snapshot.InitLastFightData();
    // The list itself takes all sixty; the cap applies when the record is written.
    for (int id = 1; id <= 60; ++id) snapshot.AddInEnemyList(unit(id, 2000 + id));
    snapshot.SaveCurFightData();
    ByteRecord record = fileRecord(readFile(snapshotPath()));
    EXPECT_EQ(record.u32(24), 50u);
    // Entry 49 is the fiftieth and starts at 36 + 49 * 28 = 1408; its unit id lies 24 bytes in.
    // The value 50 shows that ids 51 to 60 were left out.
    EXPECT_EQ(record.i32(36 + 49 * 28 + 24), 50);  // the first fifty by unit id

    // A thousand units would need 28000 bytes, far past the end of the record, so the load has to
    // cap the count at 50 before it reads them.
    record.setU32(24, 1000);  // a damaged count
    std::vector<uint8_t> image =
        EncipheredFile::Encode(record, 4096, EncipheredFile::KeyFromText(GameSettings::get(Setting::SnapshotKey)));
    // Enciphered again with the proper key and size, so the file is accepted and the count itself
    // is put to the test.
    writeFile(snapshotPath(), std::string(image.begin(), image.end()));
    EndlessData reloaded;
    reloaded.InitLastFightData();
    EXPECT_EQ(reloaded.GetMapEnemyList().size(), 50u);
}

TEST_F(EndlessSnapshot, MapsKeepTheFirstRecordOfAnIdAndRemoveOnlyWhatTheyHold) {
    EndlessData snapshot;
    snapshot.AddInEnemyList(unit(4, 2001));
    // An id that is already present keeps its first record; the new one is dropped.
    snapshot.AddInEnemyList(unit(4, 2002));
    // A null record is ignored and adds no entry.
    snapshot.AddInEnemyList(nullptr);
    ASSERT_EQ(snapshot.GetMapEnemyList().size(), 1u);
    EXPECT_EQ(snapshot.GetMapEnemyList().at(4)->characterId, 2001);
    // Removing an id that is not in the map changes nothing.
    snapshot.FindInEnemyMapAndRemove(99);
    EXPECT_EQ(snapshot.GetMapEnemyList().size(), 1u);
    snapshot.FindInEnemyMapAndRemove(4);
    EXPECT_TRUE(snapshot.GetMapEnemyList().empty());
}

TEST_F(EndlessSnapshot, DamagedFilesGiveFiniteValues) {
    ByteRecord record(2836);
    record.setF32(0, std::numeric_limits<float>::quiet_NaN());
    record.setF32(16, std::numeric_limits<float>::infinity());
    record.setU8(32, 7);
    std::vector<uint8_t> image =
        EncipheredFile::Encode(record, 4096, EncipheredFile::KeyFromText(GameSettings::get(Setting::SnapshotKey)));
    // Cutting at 3000 bytes leaves the 2864 bytes of cipher output whole and drops only zeros, but
    // the size is wrong, so the load starts afresh with zero position, zero time and step 1.
    writeFile(snapshotPath(), std::string(image.begin(), image.end()).substr(0, 3000));
    EndlessData snapshot;
    snapshot.InitLastFightData();
    EXPECT_EQ(snapshot.GetPlayerPos().x, 0);
    EXPECT_EQ(snapshot.getTimeInStep(), 0);
    EXPECT_FALSE(snapshot.isSaved());
    EXPECT_EQ(snapshot.getEndlessStep(), 1);
}

TEST_F(EndlessSnapshot, ASaveWithoutAPathShowsTheAssertBoxAndKeepsTheFlag) {
    engine::MessageBoxes::clearRecords();
    EndlessData snapshot;
    // InitLastFightData was not called, so the snapshot has no path yet. The failed save must not
    // raise the flag as a successful one does.
    EXPECT_FALSE(snapshot.SaveCurFightData());
    EXPECT_FALSE(snapshot.isSaved());
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].text, "Classes/vo/EndlessModeData function:SaveCurFightData line:247");
}
