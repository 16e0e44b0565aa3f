// The tutorial progress record: next-step and jump semantics, and the "Teaching" file.
#include "support/HeadlessApp.h"
#include "view/Teaching/CTeachingData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The record is a singleton shared by the tests, so each test drops it and makes a fresh one, and
// drops it again at the end. The app is a member, so its writable folder exists before SetUp and
// outlives TearDown.
class TeachingRecord : public testing::Test {
protected:
    void SetUp() override {
        data()->Fini();
        ASSERT_TRUE(data()->Init());
    }
    void TearDown() override { data()->Fini(); }
    static CTeachingData* data() { return CSingleton<CTeachingData>::instance(); }

    // The record's file bytes for the 78 integers.
    static std::string FileOf(const std::vector<int32_t>& values) {
        std::string bytes;
        // Lowest byte first: 9 becomes 09 00 00 00 and -1 becomes four FF bytes. The cast to
        // unsigned keeps the shift of a negative value well defined.
        for (int32_t v : values)
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<uint32_t>(v) >> (8 * i)));
        return bytes;
    }
    // The file is three blocks of 26 integers, for town, prewar and fight: the current step, then
    // 25 pass counters. Block t starts at t * 26 and the counter of step s lies at t * 26 + 1 + s,
    // so the current steps are at 0, 26 and 52.
    static std::vector<int32_t> Defaults() {
        std::vector<int32_t> values(CTeachingData::kRecordInts, 0);
        values[0] = values[26] = values[52] = 1;
        return values;
    }
    void WriteFile(const std::string& bytes) const { app.writable().write(CTeachingData::kFileName, bytes); }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string ReadFileAt(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string ReadFile() { return ReadFileAt(CTeachingData::FilePath()); }

    testsupport::HeadlessApp app;
};

TEST_F(TeachingRecord, AFreshRecordStartsEveryTrackAtStepOneWithNoPasses) {
    EXPECT_EQ(data()->GetCurTownSceneStep(), 1);
    EXPECT_EQ(data()->GetCurPrewarSceneStep(), 1);
    EXPECT_EQ(data()->GetCurFightingSceneStep(), 1);
    EXPECT_EQ(data()->GetCurTownSceneStepState(), 0);
    EXPECT_EQ(data()->GetTotalTownSceneStep(), 25);
    EXPECT_EQ(data()->GetTotalPrewarSceneStep(), 25);
    EXPECT_EQ(data()->GetTotalFightingSceneStep(), 25);
    EXPECT_TRUE(data()->Load()) << "no file on a first start";
    EXPECT_EQ(data()->GetCurTownSceneStep(), 1);
    EXPECT_TRUE(ReadFile().empty()) << "nothing is written before a save point";
}

// A next step counts the step it leaves, a jump counts the step it enters. A refused move changes
// neither the current step nor a counter.
TEST_F(TeachingRecord, NextStepAndJumpCountTheStepLeftOrEntered) {
    struct Case {
        const char* name;
        int start;        // reached by a jump first
        bool jump;        // else next step
        int target;       // jump target
        bool result;
        int stepAfter;
        int countedStep;  // -1: no counter moved
    } cases[] = {
        {"next from 1", 1, false, 0, true, 2, 1},
        {"next from 23", 23, false, 0, true, 24, 23},
        {"next from 24 is refused", 24, false, 0, false, 24, -1},
        {"jump from 2 to 3 counts 3", 2, true, 3, true, 3, 3},
        {"jump to 0", 5, true, 0, true, 0, 0},
        {"jump to 24", 5, true, 24, true, 24, 24},
        {"jump to 25 is refused", 5, true, 25, false, 5, -1},
        {"jump to -1 is refused", 5, true, -1, false, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto track : {CTeachingData::TRACK_TOWN, CTeachingData::TRACK_PREWAR, CTeachingData::TRACK_FIGHT}) {
            // Counters add up over moves, so each case and track starts from a clean record.
            data()->Reset();
            auto jump = [&](int step) {
                switch (track) {
                    case CTeachingData::TRACK_TOWN: return data()->GotoTownSceneStep(step);
                    case CTeachingData::TRACK_PREWAR: return data()->GotoPrewarSceneStep(step);
                    default: return data()->GotoFightingSceneStep(step);
                }
            };
            auto next = [&] {
                switch (track) {
                    case CTeachingData::TRACK_TOWN: return data()->GotoTownSceneNextStep();
                    case CTeachingData::TRACK_PREWAR: return data()->GotoPrewarSceneNextStep();
                    default: return data()->GotoFightingSceneNextStep();
                }
            };
            auto step = [&] {
                switch (track) {
                    case CTeachingData::TRACK_TOWN: return data()->GetCurTownSceneStep();
                    case CTeachingData::TRACK_PREWAR: return data()->GetCurPrewarSceneStep();
                    default: return data()->GetCurFightingSceneStep();
                }
            };
            // Reset already stands at step 1, and a jump there would count a pass for nothing.
            if (c.start != 1) {
                ASSERT_TRUE(jump(c.start));
            }
            // Taken after the jump to the start, which counts a pass itself. For "jump from 2 to
            // 3" step 2 already holds 1 here, and only the counter of step 3 may still rise, from
            // 0 to 1.
            std::vector<int> before;
            for (int s = 0; s < 25; ++s) before.push_back(data()->GetStepPasses(track, s));
            EXPECT_EQ(c.jump ? jump(c.target) : next(), c.result);
            EXPECT_EQ(step(), c.stepAfter);
            // The whole track is compared, so a pass booked on a wrong step fails too. A
            // countedStep of -1 matches no step and demands that nothing moved.
            for (int s = 0; s < 25; ++s) {
                EXPECT_EQ(data()->GetStepPasses(track, s), before[s] + (s == c.countedStep ? 1 : 0)) << "step " << s;
            }
        }
    }
}

TEST_F(TeachingRecord, TheStateIsThePassCounterOfTheCurrentStep) {
    data()->GotoTownSceneStep(2);
    EXPECT_EQ(data()->GetCurTownSceneStepState(), 1) << "the jump counted step 2";
    data()->GotoTownSceneNextStep();
    data()->GotoTownSceneStep(2);
    EXPECT_EQ(data()->GetCurTownSceneStepState(), 3) << "two jumps in and one pass out";
    EXPECT_EQ(data()->GetCurPrewarSceneStepState(), 0);
    EXPECT_EQ(data()->GetCurFightingSceneStepState(), 0);
}

// After Fini there is no record: getters give -1, which is no valid step, and actions give false.
// Init makes a new record at the defaults.
TEST_F(TeachingRecord, WithoutARecordEverythingAnswersNoOrMinusOne) {
    data()->Fini();
    EXPECT_EQ(data()->GetCurTownSceneStep(), -1);
    EXPECT_EQ(data()->GetCurPrewarSceneStep(), -1);
    EXPECT_EQ(data()->GetCurFightingSceneStep(), -1);
    EXPECT_EQ(data()->GetCurTownSceneStepState(), -1);
    EXPECT_FALSE(data()->Load());
    EXPECT_FALSE(data()->Save());
    EXPECT_FALSE(data()->Reset());
    EXPECT_FALSE(data()->GotoTownSceneNextStep());
    EXPECT_FALSE(data()->GotoPrewarSceneNextStep());
    EXPECT_FALSE(data()->GotoFightingSceneNextStep());
    EXPECT_FALSE(data()->GotoTownSceneStep(3));
    EXPECT_FALSE(data()->GotoPrewarSceneStep(1));
    EXPECT_FALSE(data()->GotoFightingSceneStep(1));
    EXPECT_TRUE(data()->Init());
    EXPECT_EQ(data()->GetCurTownSceneStep(), 1);
}

TEST_F(TeachingRecord, ASaveWritesTheRecordLittleEndianAndLoadsBack) {
    data()->GotoTownSceneStep(5);
    data()->GotoPrewarSceneNextStep();
    data()->GotoFightingSceneStep(9);
    ASSERT_TRUE(data()->Save());
    std::vector<int32_t> expected = Defaults();
    expected[0] = 5;
    // The jump into step 5 counted step 5, at index 6 of the town block.
    expected[1 + 5] = 1;
    expected[26] = 2;
    // The next step from 1 to 2 counted the step left, so index 28 holds the pass of step 1 while
    // the current step at 26 is 2.
    expected[27 + 1] = 1;
    expected[52] = 9;
    expected[53 + 9] = 1;
    EXPECT_EQ(ReadFile(), FileOf(expected));
    EXPECT_FALSE(std::ifstream(CTeachingData::FilePath() + ".tmp").good()) << "no temporary file is left";

    // Memory goes back to the defaults first, so the values below can only come from the file.
    data()->Reset();
    ASSERT_TRUE(data()->Load());
    EXPECT_EQ(data()->GetCurTownSceneStep(), 5);
    EXPECT_EQ(data()->GetCurPrewarSceneStep(), 2);
    EXPECT_EQ(data()->GetCurFightingSceneStep(), 9);
    EXPECT_EQ(data()->GetCurFightingSceneStepState(), 1);
}

// A file is taken whole or not at all: it must be exactly 312 bytes (78 integers of four), its
// counters must not be negative, and each step must be one its track uses. One bad value puts the
// three tracks back to step 1.
TEST_F(TeachingRecord, OnlyAWholeFileWithStepsInRangeIsTaken) {
    std::vector<int32_t> good = Defaults();
    good[0] = 11;
    good[26] = 3;
    good[52] = 9;
    std::vector<int32_t> negative = good;
    negative[26] = -1;
    std::vector<int32_t> tooFar = good;
    tooFar[52] = 25;
    std::vector<int32_t> negativePasses = good;
    negativePasses[27 + 3] = -1936946036;  // a pass counter of an edited file
    std::vector<int32_t> townPastItsEnd = good;
    // 12 lies inside 0..24 and is still refused, while 11 is taken: the limit belongs to the
    // track, not to the size of the counter table.
    townPastItsEnd[0] = 12;
    std::vector<int32_t> battleAtZero = good;
    // A jump to 0 succeeds in memory, but a file holding that step does not load.
    battleAtZero[52] = 0;
    const std::string whole = FileOf(good);
    struct Case {
        const char* name;
        std::string bytes;
        bool loaded;
        int town;
    } cases[] = {
        {"exactly the record", whole, true, 11},
        {"empty", "", false, 1},
        {"100 bytes (a save cut short)", whole.substr(0, 100), false, 1},
        {"not a multiple of four", whole.substr(0, 311), false, 1},
        {"400 bytes", whole + std::string(88, '\0'), false, 1},
        {"a negative step", FileOf(negative), false, 1},
        {"a step past the last", FileOf(tooFar), false, 1},
        {"a negative pass counter", FileOf(negativePasses), false, 1},
        {"all zeros (a save never flushed)", std::string(CTeachingData::kFileBytes, '\0'), false, 1},
        {"a town step past its finished one", FileOf(townPastItsEnd), false, 1},
        {"a battle step of 0, which no track enters", FileOf(battleAtZero), false, 1},
    };
    const std::string kept = CTeachingData::FilePath() + ".damaged";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the case before would make the check for a kept file pass or fail
        // wrongly.
        std::filesystem::remove(kept);
        data()->Reset();
        data()->GotoTownSceneStep(7);  // what was in memory must not survive a damaged file
        WriteFile(c.bytes);
        EXPECT_EQ(data()->Load(), c.loaded);
        EXPECT_EQ(std::filesystem::exists(kept), !c.loaded) << "a damaged file is kept aside, as the profile's are";
        if (!c.loaded) {
            EXPECT_EQ(ReadFileAt(kept), c.bytes);
        }
        EXPECT_EQ(data()->GetCurTownSceneStep(), c.town);
        EXPECT_EQ(data()->GetCurPrewarSceneStep(), c.loaded ? 3 : 1);
        EXPECT_EQ(data()->GetCurFightingSceneStep(), c.loaded ? 9 : 1);
        // The good record holds no prewar passes either, so zeros are right in both outcomes, and
        // the negative counter at step 3 must not leak in from the refused file.
        for (int s = 0; s < 25; ++s) {
            EXPECT_EQ(data()->GetStepPasses(CTeachingData::TRACK_PREWAR, s), 0);
        }
    }
}

// Counters stop at INT32_MAX. Adding one more would overflow, and a counter that wrapped to a
// negative value would make the next load refuse the file.
TEST_F(TeachingRecord, APassCounterAtTheTopOfItsRangeStaysThere) {
    std::vector<int32_t> values = Defaults();
    for (int track = 0; track < 3; ++track) {
        // With track 0, 1 and 2 this is index 2, 28 and 54. The next step from 1 counts it, and
        // the jump to 4 below counts the other.
        values[track * 26 + 1 + 1] = INT32_MAX;  // step 1, left by the next step
        values[track * 26 + 1 + 4] = INT32_MAX;  // step 4, entered by a jump
    }
    WriteFile(FileOf(values));
    ASSERT_TRUE(data()->Load());
    EXPECT_TRUE(data()->GotoTownSceneNextStep());
    EXPECT_TRUE(data()->GotoPrewarSceneNextStep());
    EXPECT_TRUE(data()->GotoFightingSceneNextStep());
    EXPECT_TRUE(data()->GotoTownSceneStep(4));
    EXPECT_TRUE(data()->GotoPrewarSceneStep(4));
    EXPECT_TRUE(data()->GotoFightingSceneStep(4));
    for (auto track : {CTeachingData::TRACK_TOWN, CTeachingData::TRACK_PREWAR, CTeachingData::TRACK_FIGHT}) {
        EXPECT_EQ(data()->GetStepPasses(track, 1), INT32_MAX);
        EXPECT_EQ(data()->GetStepPasses(track, 4), INT32_MAX);
    }
    // The jump left the town at step 4, so its state is the counter that is already full.
    EXPECT_EQ(data()->GetCurTownSceneStepState(), INT32_MAX);
}

TEST_F(TeachingRecord, AFolderInTheWayFailsTheSaveWithTheAssertBox) {
    app.writable().write("Teaching/inside", "x");  // "Teaching" is now a folder
    // The failed save is reported by its result and by one message box, and the record in memory
    // stays usable.
    EXPECT_FALSE(data()->Save());
    EXPECT_EQ(data()->GetCurTownSceneStep(), 1);
    ASSERT_EQ(app.messageBoxes().size(), 1u);
    EXPECT_EQ(app.messageBoxes().back().title, "Assert error");
}

// Unreadable is handled apart from damaged: the load fails and the defaults apply, but nothing is
// set aside, and later saves fail so that what lies at the path stays.
TEST_F(TeachingRecord, AFileThatCannotBeReadIsNeverSavedOver) {
    app.writable().write("Teaching/inside", "x");
    EXPECT_FALSE(data()->Load());
    EXPECT_EQ(data()->GetCurTownSceneStep(), 1) << "the tutorial runs from its start";
    // Progress goes on in memory, so the save below has something new to write and must still
    // refuse.
    data()->GotoTownSceneStep(5);
    EXPECT_FALSE(data()->Save());
    EXPECT_TRUE(std::filesystem::is_directory(CTeachingData::FilePath()));
    EXPECT_FALSE(std::filesystem::exists(CTeachingData::FilePath() + ".damaged")) << "nor is it moved";
}

}  // namespace
