// Virtual time: every duration inside the engine is counted in integer ticks, so timers and
// actions of 0.04, 0.08 or 0.1 s land on exact frames at 60 Hz without drift.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = int64_t;

constexpr Ticks kTicksPerSecond = 60000;

// Seconds rounded to the nearest tick; negative durations count as zero.
inline Ticks secondsToTicks(double seconds) {
    return seconds > 0 ? static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)) : 0;
}

inline float ticksToSeconds(Ticks ticks) { return static_cast<float>(ticks) / kTicksPerSecond; }

}  // namespace engine
