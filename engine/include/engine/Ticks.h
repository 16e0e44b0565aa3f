// Virtual time: every duration inside the engine is counted in integer ticks, so timers and
// actions of 0.04, 0.08 or 0.1 s land on exact frames at 60 Hz without drift.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = int64_t;

constexpr Ticks kTicksPerSecond = 60000;
// "Never": about 4,700 years. Durations saturate here (an infinite interval included), which
// leaves room to add frames to it and stays exact in a double.
constexpr Ticks kForeverTicks = Ticks{1} << 53;

// Seconds rounded to the nearest tick; negative (and NaN) durations count as zero, huge ones
// as kForeverTicks.
inline Ticks secondsToTicks(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= static_cast<double>(kForeverTicks) / kTicksPerSecond) return kForeverTicks;
    return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond));
}

inline float ticksToSeconds(Ticks ticks) { return static_cast<float>(ticks) / kTicksPerSecond; }

}  // namespace engine
