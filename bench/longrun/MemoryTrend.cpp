/*
 * Turns minute-stamped memory samples into a verdict on growth. The minutes after the warm-up are
 * cut into equal windows, each reduced to its lowest resident and heap figures. Growth is the last
 * window's floor measured against the first's, and the earlier floors then decide whether that
 * rise is still going on. Results with fewer than two windows keep zero growth and a false
 * verdict.
 */
#include "MemoryTrend.h"

#include <algorithm>
#include <limits>

namespace longrun {

namespace {

double growthPercent(double from, double to) { return from > 0 ? (to - from) / from * 100 : 0; }

}  // namespace

MemoryTrend JudgeMemory(const std::vector<MemorySample>& samples, int windowMinutes, double flatPercent) {
    MemoryTrend trend;
    if (windowMinutes < 1) return trend;
    int lastMinute = 0;
    for (const MemorySample& sample : samples) lastMinute = std::max(lastMinute, sample.minute);
    // With windows of 10 and samples up to minute 35, this visits 11..20 and 21..30; 31..40 would
    // end past 35.
    for (int first = windowMinutes + 1; first + windowMinutes - 1 <= lastMinute; first += windowMinutes) {
        WindowFloor floor{first, first + windowMinutes - 1, std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::max()};
        for (const MemorySample& sample : samples) {
            if (sample.minute < floor.first || sample.minute > floor.last) continue;
            floor.rssMiB = std::min(floor.rssMiB, sample.rssMiB);
            floor.heapMiB = std::min(floor.heapMiB, sample.heapMiB);
        }
        // An untouched maximum means no sample fell in the window, so a gap adds no floor.
        if (floor.rssMiB != std::numeric_limits<double>::max()) trend.windows.push_back(floor);
    }
    if (trend.windows.size() < 2) return trend;
    const WindowFloor& from = trend.windows.front();
    const WindowFloor& to = trend.windows.back();
    trend.rssGrowthPercent = growthPercent(from.rssMiB, to.rssMiB);
    trend.heapGrowthPercent = growthPercent(from.heapMiB, to.heapMiB);
    // A leak keeps lifting the floors to the run's end; caches that fill while the waves bring in
    // their kinds lift them for a while and then stop below their highest.
    double highestRss = 0, highestHeap = 0;
    for (auto floor = trend.windows.begin(); floor + 1 != trend.windows.end(); ++floor) {
        highestRss = std::max(highestRss, floor->rssMiB);
        highestHeap = std::max(highestHeap, floor->heapMiB);
    }
    // Floors of 100, 130 and 120 give 20 % growth but end below 130, so that figure does not count
    // as growing.
    trend.growing = (trend.rssGrowthPercent >= flatPercent && to.rssMiB >= highestRss) ||
                    (trend.heapGrowthPercent >= flatPercent && to.heapMiB >= highestHeap);
    return trend;
}

}  // namespace longrun
