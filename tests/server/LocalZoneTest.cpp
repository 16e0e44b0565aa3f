// The server program dates sign-ins in the machine's zone, so the zone must read right, daylight
// saving included.
#include "server/LocalZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace korvath::server;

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

TEST(LocalZone, TheOffsetIsTheSystemZonesAtThatInstant) {
    constexpr std::time_t kJanuary = 1798761600;  // 2027-01-01 00:00 UTC
    constexpr std::time_t kJuly = 1814400000;     // 2027-07-01 00:00 UTC
    struct Case {
        const char* zone;
        std::time_t at;
        int minutes;
    } cases[] = {
        {"UTC0", kJanuary, 0},
        {"<+08>-8", kJanuary, 480},
        {"<-0330>3:30", kJuly, -210},
        {"EST5EDT,M3.2.0,M11.1.0", kJanuary, -300},
        {"EST5EDT,M3.2.0,M11.1.0", kJuly, -240},
    };
    for (const Case& c : cases) {
        ZoneScope scope(c.zone);
        EXPECT_EQ(SystemUtcOffsetMinutes(c.at), c.minutes) << c.zone;
    }
}
