// Stand-in until the server link is built: one ranking entry as the server layer files it.
// The profile reads only the uid, the first field.
#pragma once

#include <cstdint>
#include <string>

struct RankInfo {
    uint32_t uid = 0;
    std::string name;
    int score = 0;
};
