/*
 * Feeds scripted draws from 0 to 2^31 - 1 to drawPercent and checks the percentage.
 */
#include "tools/RandomPercent.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(RandomPercent, CutsTheDrawIntoAHundredEqualParts) {
    constexpr int64_t kRange = int64_t{1} << 31;
    struct Case {
        int64_t draw;
        int percent;
    };
    // 2^31 / 100 is 21474836.48, so draw 21474835 gives 0 and 21474837 gives 1.
    const Case cases[] = {{0, 0}, {kRange / 100 - 1, 0}, {kRange / 100 + 1, 1}, {kRange / 2, 50}, {kRange - 1, 99}};
    engine::Random random(3);
    for (const Case& c : cases) {
        random.script({c.draw});
        EXPECT_EQ(tools::drawPercent(random), c.percent) << c.draw;
    }
}
