// Save files assembled byte by byte from the documented layout (not from the game's own layout
// constants), enciphered as the game does: every field loads from its place, and a save of
// what was loaded writes the same bytes back. Every field holds a value of its own, so two
// fields whose offsets were swapped in the code cannot both read right.
#include "ProfileFixture.h"

#include "app/GameSettings.h"
#include "net/CMyUtils.h"
#include "tools/TAesClass.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using profiletest::ProfileFixture;

namespace {

using Bytes = std::vector<uint8_t>;

void put8(Bytes& b, std::size_t at, uint8_t v) { b.at(at) = v; }
void put32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// The profile key: the key setting's text in 16 zero-filled bytes.
Bytes profileKey() {
    const std::string text = GameSettings::get(Setting::ProfileKey);
    Bytes key(16, 0);
    std::memcpy(key.data(), text.data(), std::min<std::size_t>(text.size(), 16));
    return key;
}

// A 2048-byte file: the cipher output of the record, then zeros.
std::string encipher(const Bytes& record) {
    TAesClass aes;
    const Bytes key = profileKey();
    aes.InitializePrivateKey(16, key.data());
    Bytes file(2048, 0);
    aes.OnAesEncrypt(record.data(), static_cast<unsigned>(record.size()), file.data());
    return std::string(file.begin(), file.end());
}

Bytes decipher(const std::string& file, std::size_t recordSize) {
    TAesClass aes;
    const Bytes key = profileKey();
    aes.InitializePrivateKey(16, key.data());
    const std::size_t cipherSize = (recordSize + 15) / 16 * 16 + 16;
    Bytes out(cipherSize, 0);
    aes.OnAesUncrypt(file.data(), static_cast<unsigned>(cipherSize), out.data());
    out.resize(recordSize);
    return out;
}

struct Entry {
    int32_t id;
    uint8_t level;
    uint8_t state;
};

// In the order a save writes them: soldiers, skills, heroes, fortifications, each by unlock honour.
const Entry kEntries[] = {
    {1001, 3, 2}, {1003, 2, 2}, {1004, 1, 2}, {1005, 2, 2}, {1002, 2, 1},
    {10001, 2, 2}, {10002, 1, 0}, {9001, 2, 2}, {9002, 1, 0}, {3000, 2, 2},
};
const int32_t kUnlocked[] = {1001, 1003, 1004, 1005, 9001, 10001, 3000, 1002};
const int32_t kSelection[] = {1001, 9001, 10001};

Bytes mainRecord() {
    Bytes r(768, 0);
    put32(r, 0, 0x0A0B0C0D);  // uid
    put8(r, 4, 0);            // new-player flag: registered
    std::memcpy(&r[5], "goldenname12", 12);  // a 12-byte name has no terminator
    put8(r, 17, 3);           // war-award state
    put8(r, 18, 0x05);        // music on, effects off, health bars on
    put32(r, 20, 123457);     // silver
    put32(r, 24, 8765);       // gold
    put8(r, 28, 7);           // reserved byte
    put8(r, 29, 23);          // highest opened level
    put32(r, 32, 30);         // honour
    put32(r, 36, 1111);       // endless score
    put32(r, 40, 2222);       // endless best
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        put32(r, 44 + 8 * i, static_cast<uint32_t>(kEntries[i].id));
        put8(r, 44 + 8 * i + 4, kEntries[i].level);
        put8(r, 44 + 8 * i + 5, kEntries[i].state);
    }
    for (std::size_t level = 1; level <= 50; ++level) put8(r, 444 + level - 1, static_cast<uint8_t>(level % 32));
    for (std::size_t i = 0; i < std::size(kSelection); ++i) put32(r, 496 + 4 * i, static_cast<uint32_t>(kSelection[i]));
    for (std::size_t i = 0; i < std::size(kUnlocked); ++i) put32(r, 536 + 4 * i, static_cast<uint32_t>(kUnlocked[i]));
    put32(r, 736, 9);   // level-rush stage
    put32(r, 740, 4);   // supply crates
    put32(r, 744, 55);  // rush bonus points
    put32(r, 748, 6);   // charging boxes
    const uint8_t flags[] = {1, 0, 1, 1, 0, 1, 0, 1};  // first purchase, invitations 0..4, invited, third slot
    for (std::size_t i = 0; i < std::size(flags); ++i) put8(r, 752 + i, flags[i]);
    put32(r, 760, 31337);  // reserved int A
    put32(r, 764, 4242);   // reserved int B
    return r;
}

Bytes secondRecord() {
    Bytes r(16, 0);
    put32(r, 0, 1700000000);  // last share time
    put32(r, 4, 5);           // share count
    put32(r, 8, 99);          // reserved int C
    put32(r, 12, 2);          // free revives
    return r;
}

Bytes thirdRecord() {
    Bytes r(16, 0);
    put8(r, 0, 1);
    put8(r, 3, 1);
    return r;
}

}  // namespace

class GoldenSaveFile : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        writeFile(savePath("qlt47"), encipher(mainRecord()));
        writeFile(savePath("qlt48"), encipher(secondRecord()));
        writeFile(savePath("qlt49"), encipher(thirdRecord()));
        ASSERT_TRUE(profile.InitConfig());
        profile.InitConfig1();
        profile.InitConfig2();
    }
    ConfigData profile;
};

TEST_F(GoldenSaveFile, EveryMainFieldLoadsFromItsPlace) {
    EXPECT_EQ(profile.getUID(), 0x0A0B0C0Du);
    EXPECT_FALSE(profile.GetIsNewPlayer());
    EXPECT_EQ(profile.GetName(), "goldenname12");
    EXPECT_TRUE(profile.getSystemState(SYSTEM_MUSIC));
    EXPECT_FALSE(profile.getSystemState(SYSTEM_SOUND_EFFECT));
    EXPECT_TRUE(profile.getSystemState(SYSTEM_HEALTH_BAR));
    EXPECT_EQ(profile.getSilver(), 123457u);
    EXPECT_EQ(profile.getGold(), 8765u);
    EXPECT_EQ(profile.GetCurChapterOpen(), 23);
    EXPECT_EQ(profile.getHonor(), 30u);
    EXPECT_EQ(profile.getEndlessScore(), 1111);
    EXPECT_EQ(profile.getEndlessBestScore(), 2222);
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(profile.GetCurLevelByID(e.id), e.level);
        EXPECT_EQ(profile.GetUnlockState(e.id), e.state);
    }
    EXPECT_EQ(profile.GetNewUnlockIDs(), std::vector<int>{1002});
    EXPECT_EQ(profile.GetUnlockedIDs(), std::vector<int>(std::begin(kUnlocked), std::end(kUnlocked)));
    EXPECT_EQ(profile.GetSavedSelection(), std::vector<int>(std::begin(kSelection), std::end(kSelection)));
    for (int level = 1; level <= 50; ++level)
        for (int star = STAR_ONE; star <= STAR_FIVE; ++star)
            EXPECT_EQ(profile.GetStarState(level, star), ((level % 32) >> (star - 1) & 1) != 0) << level << "/" << star;
    EXPECT_EQ(profile.getLevelRushID(), 9);
    EXPECT_EQ(profile.getSupplyCrate(), 4);
    EXPECT_EQ(profile.getCurrentRushExchangeMotion(), 55);
    EXPECT_EQ(profile.GetSupplyNum_Endless(), 6);
    EXPECT_TRUE(profile.getFirstPayGot());
    EXPECT_FALSE(profile.getbLingQuBtnOpen());
    EXPECT_TRUE(profile.getbLingQuBtn1Open());
    EXPECT_TRUE(profile.getbLingQuBtn2Open());
    EXPECT_FALSE(profile.getbLingQuBtn3Open());
    EXPECT_TRUE(profile.getbLingQuBtn4Open());
    EXPECT_FALSE(profile.getbInvitedSomeOne());
    EXPECT_TRUE(profile.getHaveThiredSkillSlot());
}

TEST_F(GoldenSaveFile, TheSecondAndThirdRecordsLoadFromTheirPlaces) {
    EXPECT_EQ(profile.getLastShareTime(), 1700000000);
    EXPECT_EQ(profile.getShareCount(), 5);
    EXPECT_EQ(profile.getReviveFreeCount(), 2);
    const bool awards[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(profile.IsAwardGet(i), awards[i]) << i;
}

TEST_F(GoldenSaveFile, SavingWhatWasLoadedWritesTheSameBytes) {
    // Also covers the fields nothing reads: the war-award state and the reserved byte and ints.
    ASSERT_TRUE(profile.SaveConfig());
    ASSERT_TRUE(profile.SaveConfig1());
    ASSERT_TRUE(profile.SaveConfig2());
    struct Case {
        const char* number;
        Bytes record;
    } cases[] = {{"qlt47", mainRecord()}, {"qlt48", secondRecord()}, {"qlt49", thirdRecord()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string file = readFile(savePath(c.number));
        ASSERT_EQ(file.size(), 2048u);
        const Bytes saved = decipher(file, c.record.size());
        for (std::size_t at = 0; at < c.record.size(); ++at)
            EXPECT_EQ(int(saved[at]), int(c.record[at])) << "byte " << at;
        EXPECT_EQ(file, encipher(c.record)) << "the same file, zeros after the cipher output included";
    }
}
