// The long endless run's memory verdict: growth is read from each window's floor, not its peaks.
#include "longrun/MemoryTrend.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using longrun::MemorySample;

// Minutes 0..last, each sample's figures from the minute.
std::vector<MemorySample> run(int last, const std::function<double(int)>& rss, const std::function<double(int)>& heap) {
    std::vector<MemorySample> samples;
    for (int minute = 0; minute <= last; ++minute) samples.push_back({minute, rss(minute), heap(minute)});
    return samples;
}

// The heap's swing with the field's load: a few hundredths of a MiB from minute to minute.
double swing(int minute) { return 0.02 * (minute % 3); }

}  // namespace

TEST(MemoryTrend, TheFloorsOfTheWindowsAfterTheWarmUpDecide) {
    struct Case {
        const char* name;
        std::vector<MemorySample> samples;
        bool growing;
    };
    const Case cases[] = {
        {"an hour flat but for one busy minute",
         run(60, [](int) { return 18.0; }, [](int m) { return m == 42 ? 1.93 : 1.6 + swing(m); }), false},
        {"the heap leaks a little every minute",
         run(60, [](int) { return 18.0; }, [](int m) { return 1.6 + 0.004 * m + swing(m); }), true},
        {"resident memory climbs while the heap stays",
         run(60, [](int m) { return 18.0 + 0.05 * m; }, [](int m) { return 1.6 + swing(m); }), true},
        {"the warm-up fills the caches, then all stays",
         run(
             60, [](int m) { return m <= 10 ? 12.0 + 0.6 * m : 18.0; },
             [](int m) { return m <= 10 ? 0.5 : 1.6 + swing(m); }),
         false},
        // The hour's figures: the floors climb while the waves bring their kinds in, then stand.
        {"the caches fill for forty minutes, then the floors stand below their high",
         run(60, [](int) { return 18.2; },
             [](int m) {
                 const double floors[] = {1.6, 1.725, 1.75, 1.77, 1.83, 1.78};
                 return floors[m == 0 ? 0 : (m - 1) / 10] + swing(m);
             }),
         false},
        {"the heap falls back after a busy half hour",
         run(60, [](int) { return 18.0; }, [](int m) { return m > 30 && m < 45 ? 1.9 : 1.6 + swing(m); }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const longrun::MemoryTrend trend = longrun::JudgeMemory(c.samples, 10, 3);
        ASSERT_EQ(trend.windows.size(), 5u);
        EXPECT_EQ(trend.growing, c.growing)
            << trend.rssGrowthPercent << "% rss, " << trend.heapGrowthPercent << "% heap";
    }
}

TEST(MemoryTrend, WindowsRunFromTheEndOfTheWarmUpAndOnlyWholeOnesCount) {
    const std::vector<MemorySample> samples = run(35, [](int m) { return 10.0 + m; }, [](int m) { return 1.0 + m; });
    const longrun::MemoryTrend trend = longrun::JudgeMemory(samples, 10, 3);
    ASSERT_EQ(trend.windows.size(), 2u);
    EXPECT_EQ(trend.windows[0].first, 11);
    EXPECT_EQ(trend.windows[0].last, 20);
    EXPECT_EQ(trend.windows[1].first, 21);
    EXPECT_EQ(trend.windows[1].last, 30);
    EXPECT_DOUBLE_EQ(trend.windows[0].rssMiB, 21.0);
    EXPECT_DOUBLE_EQ(trend.windows[1].heapMiB, 22.0);
    EXPECT_DOUBLE_EQ(trend.heapGrowthPercent, (22.0 - 12.0) / 12.0 * 100);
    EXPECT_TRUE(trend.growing);
}

TEST(MemoryTrend, ARunWithOneWindowAfterTheWarmUpShowsNoGrowth) {
    const longrun::MemoryTrend trend =
        longrun::JudgeMemory(run(25, [](int m) { return 10.0 + m; }, [](int m) { return 1.0 + m; }), 10, 3);
    EXPECT_EQ(trend.windows.size(), 1u);
    EXPECT_FALSE(trend.growing);
}
