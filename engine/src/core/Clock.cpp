/*
 * Supplies wall-clock time and its calendar fields. The time is the system's, or a chosen start
 * advanced by frame ticks once a virtual clock is set; the fields use a fixed offset if there is
 * one, else the system's time zone.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

Clock& Clock::getInstance() {
    static Clock* instance = new Clock();
    return *instance;
}

int64_t Clock::wallClockMs() const {
    if (m_virtualStart) return *m_virtualStart + (m_ticks - m_ticksAtStart) * 1000 / kTicksPerSecond;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::useVirtualWallClock(int64_t startMs) {
    m_virtualStart = startMs;
    // Ticks counted before this call must not move the virtual start.
    m_ticksAtStart = m_ticks;
}

LocalTime Clock::toLocalTime(int64_t utcMs, int offsetMinutes) {
    // Floor division, so instants before 1970 land on the right second.
    int64_t seconds = utcMs / 1000 - (utcMs % 1000 < 0 ? 1 : 0);
    // Shifting the instant lets gmtime_r yield local fields without the system zone: an offset of
    // 90 adds 5400 seconds.
    const std::time_t shifted = static_cast<std::time_t>(seconds + int64_t{offsetMinutes} * 60);
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday, tm.tm_yday};
}

LocalTime Clock::localTime() const { return localTimeAt(wallClockMs()); }

LocalTime Clock::localTimeAt(int64_t utcMs) const {
    if (m_offsetMinutes) return toLocalTime(utcMs, *m_offsetMinutes);
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday, tm.tm_yday};
}

}  // namespace engine
