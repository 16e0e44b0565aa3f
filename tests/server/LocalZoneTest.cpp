// The server program dates sign-ins in the machine's zone, so the zone must read right, daylight
// saving included, on each date.
#include "ServerFixture.h"

#include "server/LocalZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace korvath::server;
using servertest::ServerFixture;

namespace {

// Runs with TZ set, then puts the process's zone back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (m_old) setenv("TZ", m_old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

}  // namespace

TEST(LocalZone, TheCalendarFollowsTheZonesRuleForEachDate) {
    struct Case {
        const char* zone;
        std::int64_t at;
        int day, hour;
    } cases[] = {
        {"UTC0", 1798761600, 1, 0},                      // 2027-01-01 00:00 UTC
        {"<+08>-8", 1798761600, 1, 8},
        {"<-0330>3:30", 1814400000, 30, 20},             // 2027-07-01 00:00 UTC
        {"EST5EDT,M3.2.0,M11.1.0", 1798761600, 31, 19},  // standard time
        {"EST5EDT,M3.2.0,M11.1.0", 1805085000, 15, 0},   // 2027-03-15 04:30 UTC, daylight saving
    };
    for (const Case& c : cases) {
        ZoneScope scope(c.zone);
        const std::tm local = SystemLocalTime(c.at);
        EXPECT_EQ(local.tm_mday, c.day) << c.zone;
        EXPECT_EQ(local.tm_hour, c.hour) << c.zone;
    }
}

// A server started in winter dates a sign-in after the spring change by the day it is then.
TEST_F(ServerFixture, SignInsAreDatedByTheZonesRuleOnTheirDay) {
    ZoneScope scope("EST5EDT,M3.2.0,M11.1.0");
    server->stop();
    now = 1798761600;  // 2027-01-01 00:00 UTC
    localTime = SystemLocalTime;
    startServer();
    const std::uint32_t uid = registerPlayer("springer");
    now = 1805085000;  // 2027-03-15 00:30 in New York
    const std::string id = std::to_string(uid), time = std::to_string(now);
    EXPECT_EQ(call("Sign", "sign", {{"uid", id}, {"time", time}}, {"uid", "time"})["status"].asInt(), 1);
    EXPECT_EQ(server->stateSnapshot()["players"][id]["signs"]["2027-03"]["signed"][0].asInt(), 15);
}
