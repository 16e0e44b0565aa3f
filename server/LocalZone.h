// The machine's own time zone: the zone a desktop player's game reckons its days in, which the
// server on the same machine must share for sign-in dates to agree.
#pragma once

#include <cstdint>
#include <ctime>

namespace korvath::server {

// The local calendar time at `at`, under the zone's rule for that date (daylight saving included).
std::tm SystemLocalTime(std::int64_t at);

}  // namespace korvath::server
