// The one source of time for the game: virtual frame ticks, the wall clock in ms and local
// calendar time. Headless runs use a virtual wall clock (a start time plus virtual time) and
// may inject the time zone, so date-dependent rules are testable.
#pragma once

#include "engine/Ticks.h"

#include <cstdint>
#include <optional>

namespace engine {

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 = Sunday
    int yearDay = 0;  // 0-365
};

class Clock {
public:
    static Clock& getInstance();

    // Virtual time of every frame so far; the director advances it once per frame.
    Ticks frameTicks() const { return m_ticks; }
    void advanceFrame(Ticks ticks) { m_ticks += ticks; }

    // Milliseconds since 1970-01-01 UTC.
    int64_t wallClockMs() const;
    // From now on the wall clock is `startMs` plus the virtual time elapsed since this call.
    void useVirtualWallClock(int64_t startMs);
    void useSystemWallClock() { m_virtualStart.reset(); }

    // Calendar time of the wall clock in the injected offset, else the system's zone.
    LocalTime localTime() const;
    // Calendar time of any UTC instant, in the same zone as localTime().
    LocalTime localTimeAt(int64_t utcMs) const;
    void setUtcOffsetMinutes(int minutes) { m_offsetMinutes = minutes; }
    void useSystemTimeZone() { m_offsetMinutes.reset(); }
    // Calendar time of a UTC instant shifted by an offset.
    static LocalTime toLocalTime(int64_t utcMs, int offsetMinutes);

private:
    Ticks m_ticks = 0;
    std::optional<int64_t> m_virtualStart;
    Ticks m_ticksAtStart = 0;
    std::optional<int> m_offsetMinutes;
};

}  // namespace engine
