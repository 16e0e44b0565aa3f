/*
 * Pins down the generator's exact output, its named streams, its behaviour on ranges and its
 * scripted values. Tests either build a Random with a fixed seed or use the static streams, which
 * depend on one shared master seed. That seed is therefore set again before each run that is to be
 * compared.
 */
#include "engine/Random.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

TEST(Random, MatchesThePcg32ReferenceForSeed42) {
    Random random(42, 54);
    const std::array<uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(random.nextU32(), value);
}

TEST(Random, StreamsNeverShiftEachOther) {
    Random::setMasterSeed(7);
    std::vector<uint32_t> alone;
    for (int i = 0; i < 5; ++i) alone.push_back(Random::stream("b").nextU32());
    // Setting the same master seed again restarts the streams, so both runs of "b" begin at the
    // same point.
    Random::setMasterSeed(7);
    std::vector<uint32_t> interleaved;
    for (int i = 0; i < 5; ++i) {
        Random::stream("a").nextU32();
        interleaved.push_back(Random::stream("b").nextU32());
    }
    EXPECT_EQ(alone, interleaved);
    Random::setMasterSeed(8);
    EXPECT_NE(Random::stream("b").nextU32(), alone[0]) << "the master seed matters";
}

TEST(Random, RangesAndEmptyRanges) {
    testsupport::LogCapture logs;
    Random random(1);
    // An empty range still returns a value, 0 or the lower bound, and each of the two calls logs
    // once.
    EXPECT_EQ(random.below(0), 0u);
    EXPECT_EQ(random.uniformInt(5, 4), 5);
    EXPECT_EQ(logs.count("empty range"), 2);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        const int v = random.uniformInt(-1, 1);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        ++seen[static_cast<size_t>(v + 1)];
    }
    // 3000 draws over three values average 1000 each with a deviation of about 26, so 850 leaves
    // wide room for chance.
    for (int count : seen) EXPECT_GT(count, 850);
    for (int i = 0; i < 100; ++i) {
        const float f = random.uniform01();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
}

TEST(Random, ScriptedValuesComeFirstClampedIntoRange) {
    Random random(3);
    Random reference(3);
    // Values are used in order and clamped by the call that takes them: 4 fits 1 to 6, 99 becomes
    // 9 in below(10), and -5 becomes 0.
    random.script({4, 99, -5});
    EXPECT_EQ(random.uniformInt(1, 6), 4);
    EXPECT_EQ(random.below(10), 9u);
    EXPECT_EQ(random.uniformInt(0, 3), 0);
    EXPECT_EQ(random.nextU32(), reference.nextU32()) << "the generator resumes untouched";
}
