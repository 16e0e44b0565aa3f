// Money, honour, unlocks, stars, wars and switches of the profile.
#include "ProfileFixture.h"

#include "support/LogCapture.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <climits>

using profiletest::ProfileFixture;

// Checks the profile's rules through its getters, and through the bytes of the built records where
// the stored form matters. SetUp loads the main file before each test, so the tests start from
// new-profile values. Where a save matters, SaveConfig is followed by loading another ConfigData,
// whose values then come from the file and not from memory.
class ConfigDataEconomy : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        profile.InitConfig();
    }
    ConfigData profile;
};

TEST_F(ConfigDataEconomy, MoneySaturatesInsteadOfWrapping) {
    // The amounts are unsigned but stop at 0 and INT32_MAX: 50 - 51 gives 0, not 4294967295, and
    // INT32_MAX - 1 + 5 gives INT32_MAX. INT_MIN is included because negating it overflows an int.
    struct Case {
        uint32_t start;
        int add;
        uint32_t expected;
    } cases[] = {
        {50, -50, 0}, {50, -51, 0}, {0, INT_MIN, 0}, {INT32_MAX - 1, 5, INT32_MAX}, {10, 5, 15},
    };
    for (const Case& c : cases) {
        profile.SetSilver(c.start);
        profile.AddCoin(c.add, "关卡掉落银元");
        EXPECT_EQ(profile.getSilver(), c.expected) << c.start << " " << c.add;
        profile.SetGold(c.start);
        profile.AddGold(c.add);
        EXPECT_EQ(profile.getGold(), c.expected) << c.start << " " << c.add;
    }
    // Capturing starts after the loop, whose own saturating rows would otherwise be counted.
    testsupport::LogCapture log;
    profile.SetSilver(3);
    profile.AddCoin(-4, "");
    EXPECT_EQ(log.count("saturated"), 1);
}

TEST_F(ConfigDataEconomy, HonourUnlocksEachItemOnceAndAnnouncesItAcrossAReload) {
    EXPECT_EQ(profile.GetUnlockState(1002), 0);
    EXPECT_EQ(profile.GetCurLevelByID(1002), 1);  // a locked item still has its entry
    profile.AddHonor(45);                         // crosses 1002 (20) and 10002 (40)
    // Adding nothing must not list the items crossed above a second time.
    profile.AddHonor(0);
    EXPECT_EQ(std::count(profile.GetUnlockedIDs().begin(), profile.GetUnlockedIDs().end(), 1002), 1);
    EXPECT_EQ(profile.GetNewUnlockIDs(), (std::vector<int>{1002, 10002}));
    EXPECT_EQ(profile.GetUnlockState(1002), 1);
    EXPECT_EQ(profile.GetUnlockState(9002), 0);
    profile.SaveConfig();

    ConfigData reloaded;
    reloaded.InitConfig();
    EXPECT_EQ(reloaded.GetUnlockState(1002), 1);
    EXPECT_EQ(reloaded.GetUnlockState(10002), 1);
    reloaded.GetNewUnlockIDs().clear();  // the result panel's announcement
    // Saving with the list emptied moves the state from 1, unlocked but not yet announced, to 2,
    // as the next load shows.
    reloaded.SaveConfig();

    ConfigData announced;
    announced.InitConfig();
    EXPECT_EQ(announced.GetUnlockState(1002), 2);
    EXPECT_TRUE(announced.GetNewUnlockIDs().empty());
}

TEST_F(ConfigDataEconomy, WarsAndChaptersAtTheirBoundaries) {
    struct Case {
        int level, war, chapter;
    } cases[] = {
        {1, 1, 1},  {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}, {35, 3, 15},
        {36, 4, 1}, {50, 4, 15}, {51, 5, 1}, {80, 5, 30}, {81, 6, 1}, {95, 6, 1},
    };
    // The wars hold 10, 10, 15, 15 and 30 levels, and the chapter is the level's place within its
    // war: 35 - 20 = 15 in war 3. Past level 80, both 81 and 95 give war 6, chapter 1.
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigData::GetWarId(c.level), c.war) << c.level;
        EXPECT_EQ(ConfigData::GetCurWarChapter(c.level), c.chapter) << c.level;
    }
    for (int i = 0; i < 10; ++i) profile.AddCurChapterOpen();
    EXPECT_EQ(profile.GetCurChapterOpen(), 11);
    EXPECT_EQ(profile.getCurrentBattle(), 1);
    profile.SaveConfig();
    // The saved war follows the open chapter: 11 lies in war 2, although the current battle is
    // still 1.
    EXPECT_EQ(profile.GetWarAtLastSave(), 2);
}

TEST_F(ConfigDataEconomy, StarsExistOnlyForLevelsOneToFifty) {
    profile.SetStarStateTrue(51, STAR_ONE);
    EXPECT_FALSE(profile.GetStarState(51, STAR_ONE));
    EXPECT_EQ(profile.GetStarMap().size(), 50u);
    profile.SetStarStateTrue(50, STAR_FOUR);
    profile.SetStarStateTrue(50, 6);
    // Star 6 adds no bit, so just the fourth one is set: 1 << 3 = 8.
    EXPECT_EQ(profile.GetStarMap().at(50), 8);
    EXPECT_TRUE(profile.GetStarState(50, STAR_FOUR));
    EXPECT_FALSE(profile.GetStarState(50, 6));
}

TEST_F(ConfigDataEconomy, SettingsSwitchesTouchOnlyTheirBit) {
    profile.setSystemStatefalse(SYSTEM_MUSIC);
    profile.setSystemStatefalse(4);
    EXPECT_FALSE(profile.getSystemState(SYSTEM_MUSIC));
    EXPECT_TRUE(profile.getSystemState(SYSTEM_SOUND_EFFECT));
    EXPECT_FALSE(profile.getSystemState(4));
    // All four switches on make 15; music holds the lowest bit, so 14 is left. Switch 4 lies
    // outside them and changes nothing.
    EXPECT_EQ(profile.BuildMainRecord().u8(18), 14);
    profile.setSystemStatetrue(SYSTEM_MUSIC);
    EXPECT_EQ(profile.BuildMainRecord().u8(18), 15);
}

TEST_F(ConfigDataEconomy, ChapterAwardsOutsideTheFourFlagsChangeNothing) {
    profile.SetAwardGetSateTrue(4);
    profile.SetAwardGetSateTrue(-1);
    EXPECT_FALSE(profile.IsAwardGet(4));
    // Comparing the whole record shows that no neighbouring bit was set either.
    EXPECT_EQ(profile.BuildThirdRecord().bytes(), std::vector<uint8_t>(16, 0));
    profile.SetAwardGetSateTrue(2);
    EXPECT_TRUE(profile.IsAwardGet(2));
}

TEST_F(ConfigDataEconomy, SelfRankIsTheFirstRankHoldingTheUid) {
    profile.setUID(77);
    EXPECT_EQ(profile.GetSelfRankId(), 0);
    profile.GetRankMap()[5] = {77, "me", "10"};
    // The better rank goes in second, so the answer 2 follows rank order and not the order of
    // insertion.
    profile.GetRankMap()[2] = {77, "me", "30"};
    profile.GetRankMap()[1] = {12, "other", "40"};
    EXPECT_EQ(profile.GetSelfRankId(), 2);
}
