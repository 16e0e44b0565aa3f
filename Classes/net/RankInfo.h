// One ranking line as the profile keeps it (rank position -> RankInfo): the texts are cut to
// what the line's fixed fields hold (49 and 21 bytes), never inside a UTF-8 character.
#pragma once

#include <cstdint>
#include <string>

struct RankInfo {
    static constexpr std::size_t kNicknameBytes = 49;
    static constexpr std::size_t kScoreBytes = 21;

    uint32_t uid = 0;
    std::string nickname;
    std::string endlessScore;
};
