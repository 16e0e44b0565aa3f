/*
 * Converts a Unix time to local calendar time, falling back to UTC if that fails.
 */
#include "server/LocalZone.h"

namespace korvath::server {

std::tm SystemLocalTime(std::int64_t at) {
    const auto instant = static_cast<std::time_t>(at);
    std::tm local{};
    if (!localtime_r(&instant, &local)) gmtime_r(&instant, &local);
    return local;
}

}  // namespace korvath::server
