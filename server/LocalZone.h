// The machine's own time zone, as minutes east of UTC: the zone a desktop player's game reckons
// its days in, which the server on the same machine must share for sign-in dates to agree.
#pragma once

#include <ctime>

namespace korvath::server {

// The offset in force at `at` (daylight saving included).
int SystemUtcOffsetMinutes(std::time_t at);

}  // namespace korvath::server
