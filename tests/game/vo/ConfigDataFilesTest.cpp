// The profile's three save files: first start, round trips, damaged and unreadable files,
// atomic saves and the fixed room of the records.
#include "ProfileFixture.h"

#include "support/LogCapture.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "net/CMyUtils.h"
#include "vo/ConfigData.h"
#include "vo/EncipheredFile.h"
#include "app/GameSettings.h"
#include "vo/SaveRecords.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using profiletest::ProfileFixture;
namespace M = SaveRecords::Main;

namespace {

// Runs ConfigData against real files in a temporary folder, through its own loads and saves and by
// reading or planting enciphered files directly. The helpers share one key, taken from the game
// settings, and the fixed file size, so a test can decode what was saved or write a record with
// chosen bytes. InitConfig, InitConfig1 and InitConfig2 handle qlt47, qlt48 and qlt49; a load also
// sets the path that the matching save needs, so it has to come first. Loading another ConfigData
// from the same folder then shows what really reached the disk.
SaveKey profileKey() { return EncipheredFile::KeyFromText(GameSettings::get(Setting::ProfileKey)); }

// recordSize is the length of the record inside the fixed-size file and must match the file being
// read: M::kSize for qlt47, 16 for qlt48.
ByteRecord decipherFile(const std::string& bytes, std::size_t recordSize) {
    return EncipheredFile::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                  SaveRecords::kProfileFileSize, recordSize, profileKey());
}

// The reverse of decipherFile. The loader sees a whole, readable file, so a test can plant odd
// field values without making the file look damaged.
std::string fileImage(const ByteRecord& record) {
    std::vector<uint8_t> image = EncipheredFile::Encode(record, SaveRecords::kProfileFileSize, profileKey());
    return std::string(image.begin(), image.end());
}

// Loads all three files, creating those that are missing. The saves depend on it for their paths.
void loadAll(ConfigData& profile) {
    profile.InitConfig();
    profile.InitConfig1();
    profile.InitConfig2();
}

// Saves a profile whose item `id` is upgraded to `level`, for reloads under a changed table.
void saveUpgradeLevel(int id, int level) {
    ConfigData seed;
    // Loading first gives the item an entry to change and leaves the other fields at new-profile
    // values.
    loadAll(seed);
    seed.SetCurLevelByID(id, level);
    seed.SaveConfig();
}

// Gives every saved field a value other than its new-profile value.
void fillEveryField(ConfigData& p) {
    // Larger than INT32_MAX, so it needs the full unsigned range of the field.
    p.setUID(4000000001u);
    p.SetIsFirstFalse();
    // Exactly twelve bytes, the longest name that SetNickName accepts.
    p.SetNickName("twelve_bytes");
    p.setSystemStatefalse(SYSTEM_SOUND_EFFECT);
    p.AddCoin(123456, "");
    p.AddGold(789);
    p.AddHonor(45);  // unlocks 1002 and 10002
    p.AddCurChapterOpen();
    p.AddCurChapterOpen();
    p.setEndlessScore(55);
    p.setEndlessBestScore(99);
    p.SetCurLevelByID(1001, 3);
    p.SetCurLevelByID(10001, 2);
    // Stars are set on levels 1 and 50, the two ends of the star table, so an error at either edge
    // would show.
    p.SetStarStateTrue(1, STAR_ONE);
    p.SetStarStateTrue(1, STAR_FIVE);
    p.SetStarStateTrue(50, STAR_THREE);
    p.setLevelRushID(7);
    p.setSupplyCrate(3);
    p.setCurrentRushExchangeMotion(40);
    p.AddSupplyNum_EndLess(6);
    p.setFirstPayGot(true);
    p.setbLingQuBtnOpen(true);
    p.setbLingQuBtn1Open(true);
    p.setbLingQuBtn2Open(true);
    p.setbLingQuBtn3Open(true);
    p.setbLingQuBtn4Open(true);
    p.setbInvitedSomeOne(true);
    p.setHaveThiredSkillSlot(true);
    p.setLastShareTime(1700000000);
    p.setShareCount(4);
    p.useReviveFreeCount();
    p.SetAwardGetSateTrue(0);
    p.SetAwardGetSateTrue(3);
}

}  // namespace

class ConfigDataFiles : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The records are shared by the whole process; boxes left by an earlier test would spoil
        // the counts below.
        engine::MessageBoxes::clearRecords();
    }
};

TEST_F(ConfigDataFiles, FirstStartWritesNewGameFiles) {
    ConfigData profile;
    // False means that there was no save to load, not that the start failed: the new file is
    // written during this call.
    EXPECT_FALSE(profile.InitConfig());
    profile.InitConfig1();
    profile.InitConfig2();
    for (const char* n : {"qlt47", "qlt48", "qlt49"}) EXPECT_EQ(readFile(savePath(n)).size(), 2048u) << n;

    ByteRecord main = decipherFile(readFile(savePath("qlt47")), M::kSize);
    EXPECT_EQ(main.u32(M::kUid), 0u);
    EXPECT_EQ(main.u32(M::kSilver), 0u);
    EXPECT_EQ(main.u8(M::kChapterOpen), 1);
    EXPECT_EQ(main.u8(M::kSettings), 15);
    EXPECT_EQ(main.i32(M::kLevelRushStage), 1);
    EXPECT_EQ(main.u8(M::kNewPlayer), 1);
    EXPECT_EQ(decipherFile(readFile(savePath("qlt48")), 16).i32(SaveRecords::Second::kFreeRevives), 3);

    // Every level-up item has an entry at level 1; exactly the honour-0 items are unlocked, in state 2.
    std::map<int, std::pair<int, int>> entries;  // id -> level, state
    for (std::size_t i = 0; i < M::kUpgradeCount; ++i) {
        // Entries are packed from the front, each with the id in its first four bytes, the level
        // at byte 4 and the state at byte 5. An id of 0 marks the end of the used ones.
        const std::size_t at = M::kUpgrades + i * M::kUpgradeEntrySize;
        if (main.i32(at) == 0) break;
        entries[main.i32(at)] = {main.u8(at + 4), main.u8(at + 5)};
    }
    ASSERT_EQ(entries.size(), profiletest::defaultItems().size());
    for (const auto& [id, levelState] : entries) {
        EXPECT_EQ(levelState.first, 1) << id;
        const bool starter =
            id == 1001 || id == 1003 || id == 1004 || id == 1005 || id == 9001 || id == 10001 || id == 3000;
        EXPECT_EQ(levelState.second, starter ? 2 : 0) << id;
    }
    EXPECT_EQ(profile.GetFileState(0), ConfigData::FileState::Created);
}

TEST_F(ConfigDataFiles, EverySavedFieldSurvivesSaveAndLoad) {
    ConfigData first;
    loadAll(first);
    fillEveryField(first);
    ASSERT_TRUE(first.SaveConfig());
    ASSERT_TRUE(first.SaveConfig1());
    ASSERT_TRUE(first.SaveConfig2());

    ConfigData second;
    EXPECT_TRUE(second.InitConfig());
    second.InitConfig1();
    second.InitConfig2();
    EXPECT_EQ(second.BuildMainRecord().bytes(), first.BuildMainRecord().bytes());
    EXPECT_EQ(second.BuildSecondRecord().bytes(), first.BuildSecondRecord().bytes());
    EXPECT_EQ(second.BuildThirdRecord().bytes(), first.BuildThirdRecord().bytes());
    // Spot checks that the records carry the values and not only the same bytes.
    EXPECT_EQ(second.getUID(), 4000000001u);
    EXPECT_EQ(second.GetName(), "twelve_bytes");
    EXPECT_FALSE(second.getSystemState(SYSTEM_SOUND_EFFECT));
    EXPECT_TRUE(second.getSystemState(SYSTEM_MUSIC));
    EXPECT_EQ(second.getSilver(), 123456u);
    EXPECT_EQ(second.GetCurLevelByID(1001), 3);
    EXPECT_TRUE(second.GetStarState(1, STAR_FIVE));
    EXPECT_FALSE(second.GetStarState(1, STAR_TWO));
    EXPECT_TRUE(second.getbLingQuBtn4Open() && second.getbLingQuBtn2Open() && second.getbInvitedSomeOne());
    EXPECT_EQ(second.getReviveFreeCount(), 2);
    EXPECT_TRUE(second.IsAwardGet(3));
    EXPECT_FALSE(second.IsAwardGet(1));
    // The list of new unlocks was not cleared before saving, so 1002 comes back as 1 and not as 2.
    EXPECT_EQ(second.GetUnlockState(1002), 1);
}

TEST_F(ConfigDataFiles, ReservedFieldsAreWrittenBackUnchanged) {
    ConfigData seed;
    loadAll(seed);
    // The values are planted in the file because they have to survive a load and a rebuild, not
    // just a setter. They differ from one another, so two swapped fields would show as well.
    ByteRecord record = seed.BuildMainRecord();
    record.setU8(M::kReservedByte, 0x5A);
    record.setU8(M::kWarAwardState, 7);
    record.setI32(M::kReservedIntA, -42);
    record.setI32(M::kReservedIntB, 77777);
    writeFile(savePath("qlt47"), fileImage(record));
    ByteRecord second = seed.BuildSecondRecord();
    second.setI32(SaveRecords::Second::kReservedIntC, 31337);
    writeFile(savePath("qlt48"), fileImage(second));

    ConfigData profile;
    loadAll(profile);
    ByteRecord main = profile.BuildMainRecord();
    EXPECT_EQ(main.u8(M::kReservedByte), 0x5A);
    EXPECT_EQ(main.u8(M::kWarAwardState), 7);
    EXPECT_EQ(main.i32(M::kReservedIntA), -42);
    EXPECT_EQ(main.i32(M::kReservedIntB), 77777);
    EXPECT_EQ(profile.BuildSecondRecord().i32(SaveRecords::Second::kReservedIntC), 31337);
}

TEST_F(ConfigDataFiles, NicknameOfTwelveBytesSurvivesAndLongerIsRefused) {
    ConfigData profile;
    loadAll(profile);
    profile.SetNickName("abcdefghijkl");
    profile.SetNickName("abcdefghijklm");
    EXPECT_EQ(profile.GetName(), "abcdefghijkl");
    profile.SaveConfig();
    ConfigData again;
    again.InitConfig();
    EXPECT_EQ(again.GetName(), "abcdefghijkl");
}

TEST_F(ConfigDataFiles, WholeFilesWithFieldsOutOfRangeLoadRepaired) {
    ConfigData seed;
    loadAll(seed);
    // The bad values sit in a properly enciphered file, so InitConfig returns true and repairs
    // single fields instead of starting a new game.
    ByteRecord bad = seed.BuildMainRecord();
    bad.setU8(M::kSettings, 200);
    bad.setU8(M::kChapterOpen, 0);
    bad.setU8(M::kStars + 4, 0xFF);
    bad.setU8(M::kNewPlayer, 9);
    bad.setU8(M::kUpgrades + 4, 0);    // the first entry at level 0
    // The second entry starts 8 bytes after the first and its level is 4 bytes in, hence 12.
    bad.setU8(M::kUpgrades + 12, 99);  // the second above its top level
    // Two letters and three whole characters make 11 bytes; the last two bytes begin a character
    // whose third byte is missing, and the load drops them.
    bad.setText(M::kNickName, M::kNickNameWidth,
                "ab\xe4\xb8\xad\xe6\x96\x87\xe5\x90\x8d\xe5\xad");  // cut mid-character
    writeFile(savePath("qlt47"), fileImage(bad));

    ConfigData profile;
    EXPECT_TRUE(profile.InitConfig());
    EXPECT_LE(profile.BuildMainRecord().u8(M::kSettings), 15);
    EXPECT_TRUE(profile.getSystemState(SYSTEM_HEALTH_BAR));
    EXPECT_EQ(profile.GetCurChapterOpen(), 1);
    EXPECT_TRUE(profile.GetIsNewPlayer());
    EXPECT_EQ(profile.GetName(), "ab\xe4\xb8\xad\xe6\x96\x87\xe5\x90\x8d");
    // Five stars fill the low five bits, so 31 is the highest value; the planted 0xFF has to lose
    // its top three bits.
    for (const auto& [level, bits] : profile.GetStarMap()) EXPECT_LE(bits, 31) << level;
    // The planted levels 0 and 99 must end up within 1 to 3 without an entry being dropped, so the
    // entries are counted as well.
    std::size_t entries = 0;
    for (auto* list : {&profile.GetCurBarrackInfoVec(), &profile.GetCurSkillInfoVec(), &profile.GetCurHeroInfoVec(),
                       &profile.GetCurFortifacationInfoVec()}) {
        for (const SBaseInfo& e : *list) {
            EXPECT_GE(e.level, 1) << e.id;
            EXPECT_LE(e.level, 3) << e.id;
            ++entries;
        }
    }
    EXPECT_EQ(entries, profiletest::defaultItems().size());
    EXPECT_GE(profile.getLevelRushID(), 1);
}

TEST_F(ConfigDataFiles, AFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_directory(savePath("qlt47"));  // exists, opens, cannot be read as a file
    ConfigData profile;
    testsupport::LogCapture log;
    // False is also the answer for a newly created file; GetFileState tells the two cases apart.
    EXPECT_FALSE(profile.InitConfig());
    EXPECT_EQ(profile.GetFileState(0), ConfigData::FileState::Unreadable);
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].title, "Assert error");
    EXPECT_GT(log.count("cannot be read"), 0);
    EXPECT_EQ(profile.GetCurChapterOpen(), 1);
    EXPECT_TRUE(profile.GetIsUnlocked(1001));  // plays on new-game values
    // The memory holds new-game values by now, and writing them would replace a save that exists
    // but could not be read.
    EXPECT_FALSE(profile.SaveConfig());
    EXPECT_TRUE(std::filesystem::is_directory(savePath("qlt47")));
}

TEST_F(ConfigDataFiles, UnwritableFolderShowsAssertBoxAndKeepsMemoryAndOldFile) {
    ConfigData profile;
    loadAll(profile);
    profile.AddCoin(500, "");
    ASSERT_TRUE(profile.SaveConfig());
    const std::string before = readFile(savePath("qlt47"));

    // A folder that refuses new files; root ignores permissions, so for root the temporary
    // names the saves need are taken by folders instead.
    const bool root = ::geteuid() == 0;
    if (root) {
        std::filesystem::create_directory(savePath("qlt47") + ".tmp");
        std::filesystem::create_directory(savePath("qlt48") + ".tmp");
    } else {
        // 0500 lets the owner list and enter the folder but not create files in it, so a save
        // cannot make its temporary file.
        ASSERT_EQ(::chmod(m_writable.path().c_str(), 0500), 0);
    }
    profile.AddCoin(1, "");
    EXPECT_FALSE(profile.SaveConfig());
    EXPECT_FALSE(profile.SaveConfig1());
    // Write access is given back so that the folder can be cleaned up after the test.
    if (!root) ::chmod(m_writable.path().c_str(), 0700);

    // One box for each failed save, in the order of the calls.
    ASSERT_EQ(engine::MessageBoxes::records().size(), 2u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].title, "Assert error");
    EXPECT_EQ(engine::MessageBoxes::records()[0].text, "Classes/vo/ConfigData function:SaveConfig line:2039");
    EXPECT_EQ(engine::MessageBoxes::records()[1].text, "Classes/vo/ConfigData function:SaveConfig1 line:2108");
    // Memory keeps 500 + 1, while the file still holds the 500 from the save that worked.
    EXPECT_EQ(profile.getSilver(), 501u);
    EXPECT_EQ(readFile(savePath("qlt47")), before);
}

TEST_F(ConfigDataFiles, SaveBeforeLoadHasNoPathAndWritesNothing) {
    ConfigData profile;
    EXPECT_FALSE(profile.SaveConfig2());
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].text, "Classes/vo/ConfigData function:SaveConfig2 line:2174");
    EXPECT_TRUE(std::filesystem::is_empty(m_writable.path()));
}

TEST_F(ConfigDataFiles, CrashBetweenWriteAndRenameLeavesTheOldFileLoadable) {
    ConfigData profile;
    loadAll(profile);
    profile.AddCoin(321, "");
    ASSERT_TRUE(profile.SaveConfig());

    // A save killed before its rename leaves a partial temporary file beside the old one.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The stream is a temporary, closed at the end of this statement, so the 100 bytes are
        // written before the kill. SIGKILL cannot be caught, so the child never runs on into the
        // rest of the test.
        std::ofstream(savePath("qlt47") + ".tmp", std::ios::binary) << std::string(100, '\x7f');
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    ConfigData reloaded;
    EXPECT_TRUE(reloaded.InitConfig());
    EXPECT_EQ(reloaded.getSilver(), 321u);
    // The leftover temporary file is still there, and the next save has to get past it.
    reloaded.AddCoin(1, "");
    EXPECT_TRUE(reloaded.SaveConfig());
    ConfigData again;
    again.InitConfig();
    EXPECT_EQ(again.getSilver(), 322u);
}

TEST_F(ConfigDataFiles, KilledWhileSavingInALoopTheFileHoldsOneWholeSave) {
    ConfigData profile;
    loadAll(profile);
    // The child inherits the loaded profile and its path, so it saves to the same file that the
    // parent reads. Its loop has no exit; the parent's kill ends it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 1;; ++i) {
            profile.SetGold(static_cast<uint32_t>(i));
            // Silver is kept at twice the gold, so a file mixing parts of two saves would break
            // the last check.
            profile.SetSilver(static_cast<uint32_t>(i) * 2);
            profile.SaveConfig();
        }
    }
    // Wait until the child has saved a few times, then kill it wherever it is.
    for (int tries = 0; tries < 100000; ++tries) {
        // A new ConfigData for each try reads the file afresh while the child goes on replacing
        // it. Reaching 3 gold proves that the loop has saved at least three times.
        ConfigData probe;
        if (probe.InitConfig() && probe.getGold() >= 3) break;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    ConfigData reloaded;
    ASSERT_TRUE(reloaded.InitConfig());
    EXPECT_GE(reloaded.getGold(), 3u);
    EXPECT_EQ(reloaded.getSilver(), reloaded.getGold() * 2);
}

TEST_F(ConfigDataFiles, RecordsHoldAtMostFiftyUpgradeEntriesAndUnlocks) {
    std::vector<profiletest::Item> many;
    // 55 items, all unlocked from the start, are five more than the record has room for.
    for (int i = 0; i < 55; ++i) many.push_back({1100 + i, {{0, 10, 0}, {1, 0, 0}}});
    loadTables(many);
    ConfigData profile;
    loadAll(profile);
    // Memory holds all 55; the limit of 50 applies to the written record.
    EXPECT_EQ(profile.GetCurBarrackInfoVec().size(), 55u);
    EXPECT_EQ(profile.GetUnlockedIDs().size(), 55u);

    ByteRecord main = decipherFile(readFile(savePath("qlt47")), M::kSize);
    int written = 0;
    for (std::size_t i = 0; i < M::kUpgradeCount; ++i)
        written += main.i32(M::kUpgrades + i * M::kUpgradeEntrySize) != 0;
    EXPECT_EQ(written, 50);
    // The ids take four bytes each, so 4 * 49 is the offset of the fiftieth and last slot.
    EXPECT_NE(main.i32(M::kUnlocked + 4 * 49), 0);
    EXPECT_EQ(main.i32(M::kLevelRushStage), 1);  // the 51st unlock did not spill into the next field

    // Items that did not fit come back at level 1 on load.
    ConfigData again;
    again.InitConfig();
    EXPECT_EQ(again.GetCurBarrackInfoVec().size(), 55u);
    // The load refills missing entries from the table but not the unlock list, which stays at the
    // 50 that were saved.
    EXPECT_EQ(again.GetUnlockedIDs().size(), 50u);
}

TEST_F(ConfigDataFiles, LoadBackFillsItemsMissingFromTheSave) {
    // Saved before 1006 joins the table, so the file has no entry for it. The load must add one
    // without resetting the saved level of 1001.
    saveUpgradeLevel(1001, 3);
    auto items = profiletest::defaultItems();
    items.push_back({1006, {{0, 10, 0}, {5, 0, 0}}});
    loadTables(items);
    ConfigData profile;
    profile.InitConfig();
    EXPECT_EQ(profile.GetCurLevelByID(1001), 3);
    EXPECT_EQ(profile.GetCurLevelByID(1006), 1);
}

TEST_F(ConfigDataFiles, AnEmptyLevelUpTableKeepsTheSavedUpgradeLevels) {
    saveUpgradeLevel(1001, 3);
    // An empty table lists none of the saved items, yet their entries must not be dropped as
    // unknown. The save further down has to write them back, or level 3 would be gone once the
    // full table returns.
    loadTables({});
    ConfigData profile;
    profile.InitConfig();
    EXPECT_EQ(profile.GetCurLevelByID(1001), 3);
    profile.SaveConfig();
    loadTables(profiletest::defaultItems());
    ConfigData again;
    again.InitConfig();
    EXPECT_EQ(again.GetCurLevelByID(1001), 3);
}

TEST_F(ConfigDataFiles, AnEntryNoLongerInTheTableIsDroppedAndTheRestStillLoad) {
    // A raised level on 10002 shows that dropping the entry of 1002 neither stops the load nor
    // resets the others. An item without an entry reads as level 0.
    saveUpgradeLevel(10002, 2);
    auto items = profiletest::defaultItems();
    std::erase_if(items, [](const profiletest::Item& item) { return item.id == 1002; });
    loadTables(items);
    ConfigData profile;
    profile.InitConfig();
    EXPECT_EQ(profile.GetCurLevelByID(1002), 0);
    EXPECT_EQ(profile.GetCurLevelByID(10002), 2);
}

TEST_F(ConfigDataFiles, ResetKeepsUpgradesAndUnlocksAndGivesTwoHundredSilver) {
    ConfigData profile;
    loadAll(profile);
    // Unlocks two items beyond the starters, so the count compared after the reset is more than a
    // new game would give.
    profile.AddHonor(45);
    profile.SetCurLevelByID(1001, 3);
    profile.AddCoin(999, "");
    profile.AddGold(5);
    profile.setLevelRushID(6);
    profile.AddSupplyNum_EndLess(4);
    profile.SetIsFirstFalse();
    const std::size_t unlocked = profile.GetUnlockedIDs().size();

    profile.ClearConfigData();
    // The second call shows that the silver is set and not added: adding would end at 400.
    profile.ClearConfigData();
    EXPECT_EQ(profile.getSilver(), 200u);
    EXPECT_EQ(profile.getGold(), 0u);
    EXPECT_EQ(profile.getHonor(), 0u);
    EXPECT_EQ(profile.getLevelRushID(), 1);
    EXPECT_TRUE(profile.GetIsNewPlayer());
    EXPECT_EQ(profile.GetCurLevelByID(1001), 3);
    EXPECT_EQ(profile.GetSupplyNum_Endless(), 4);
    EXPECT_EQ(profile.GetUnlockedIDs().size(), unlocked);

    // No save is called after the reset, so finding its values here shows that ClearConfigData
    // wrote the main file itself.
    ConfigData reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.getSilver(), 200u);
    EXPECT_EQ(reloaded.GetCurLevelByID(1001), 3);
}

TEST_F(ConfigDataFiles, SaveFilesFollowTheWritableFolderInForceAtEachLoad) {
    testsupport::TempDir other;
    ConfigData first;
    first.InitConfig();  // the fixture's folder
    // Changed between the two loads, so the second one has to work out its path again instead of
    // keeping the first.
    engine::FileUtils::getInstance().setWritablePath(other.path());
    ConfigData second;
    second.InitConfig();
    EXPECT_EQ(CMyUtils::Instance()->getFullPathFromWritablePathForGame("x"), other.path() + "x");
    // On disk the file is named by the hash of qlt47, not by the plain name.
    EXPECT_TRUE(CMyUtils::isFileExist(other.path() + CMyUtils::md5hashfile("qlt47")));
    EXPECT_TRUE(CMyUtils::isFileExist(savePath("qlt47")));
    // The writable path is shared through the FileUtils singleton, so it is set back before the
    // other folder's object goes out of scope.
    engine::FileUtils::getInstance().setWritablePath(m_writable.path());
}
