#include "engine/Clock.h"

#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Clock, HeadlessStepsAdvanceVirtualTime) {
    testsupport::HeadlessApp app;
    Clock& clock = Clock::getInstance();
    const Ticks ticks = clock.frameTicks();
    const int64_t ms = clock.wallClockMs();
    app.step(60);
    EXPECT_EQ(clock.frameTicks() - ticks, 60000);
    EXPECT_EQ(clock.wallClockMs() - ms, 1000);
}

TEST(Clock, LocalTimeInAnInjectedOffset) {
    struct Case { int64_t utcMs; int offsetMinutes; LocalTime expected; };
    // 2026-12-31 16:00:00 UTC.
    const int64_t instant = 1798732800000;
    const Case cases[] = {
        {instant, 0, {2026, 12, 31, 16, 0, 0, 4, 364}},
        {instant, 8 * 60, {2027, 1, 1, 0, 0, 0, 5, 0}},
        {instant - 1, 8 * 60, {2026, 12, 31, 23, 59, 59, 4, 364}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3, 364}},
    };
    for (const Case& c : cases) {
        const LocalTime t = Clock::toLocalTime(c.utcMs, c.offsetMinutes);
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second, t.weekday, t.yearDay}),
                  (std::array{c.expected.year, c.expected.month, c.expected.day, c.expected.hour, c.expected.minute,
                              c.expected.second, c.expected.weekday, c.expected.yearDay}))
            << c.utcMs;
    }
    testsupport::HeadlessApp app;
    Clock& clock = Clock::getInstance();
    clock.useVirtualWallClock(instant - 500);
    clock.setUtcOffsetMinutes(8 * 60);
    EXPECT_EQ(clock.localTime().year, 2026);
    app.step(30);
    EXPECT_EQ(clock.localTime().year, 2027) << "midnight reached by virtual time";
    EXPECT_EQ(clock.localTime().hour, 0);
}

TEST(Clock, LocalTimeAtAnyInstantUsesTheClocksZone) {
    testsupport::HeadlessApp app;
    Clock& clock = Clock::getInstance();
    // 2026-12-31 16:00:00 UTC, far from the wall clock.
    const int64_t instant = 1798732800000;
    clock.setUtcOffsetMinutes(8 * 60);
    EXPECT_EQ(clock.localTimeAt(instant).year, 2027);
    EXPECT_EQ(clock.localTimeAt(instant).yearDay, 0);
    clock.setUtcOffsetMinutes(-60);
    EXPECT_EQ(clock.localTimeAt(instant).hour, 15);
    EXPECT_EQ(clock.localTimeAt(instant).day, 31);
}
