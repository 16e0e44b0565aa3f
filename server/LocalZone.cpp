#include "server/LocalZone.h"

namespace korvath::server {

int SystemUtcOffsetMinutes(std::time_t at) {
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace korvath::server
