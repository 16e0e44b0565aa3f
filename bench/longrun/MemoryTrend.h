// Whether a long run's memory grows. The field's load swings the heap from minute to minute and
// a transient peak is no growth, so the trend is read from the lowest figures of each window of
// minutes: a leak lifts every window's floor to the end, a busy minute lifts none.
#pragma once

#include <vector>

namespace longrun {

struct MemorySample {
    int minute = 0;
    double rssMiB = 0;
    double heapMiB = 0;
};

// The lowest figures of the samples of minutes first..last.
struct WindowFloor {
    int first = 0;
    int last = 0;
    double rssMiB = 0;
    double heapMiB = 0;
};

struct MemoryTrend {
    // Whole windows of minutes after the first (the warm-up), in order.
    std::vector<WindowFloor> windows;
    // The last window's floors against the first's.
    double rssGrowthPercent = 0;
    double heapGrowthPercent = 0;
    // Either floor rose by `flatPercent` or more and is still rising: the last window's is the
    // highest of all.
    bool growing = false;
};

// Windows of `windowMinutes` from minute 1; the first one warms up and is not judged, and a
// window the samples do not reach to its end is left out.
MemoryTrend JudgeMemory(const std::vector<MemorySample>& samples, int windowMinutes, double flatPercent);

}  // namespace longrun
