// Animation names the game's code plays by name, with the frame counts its timing assumes.
#pragma once

#include <string_view>

namespace krdpack {

// Pairs each animation name with the frame count expected for it, as data fixed at compile time.
// The names are views of string literals, which live as long as the program, so copies of an entry
// stay valid.
struct HardCodedAnimation {
    std::string_view name;
    int frames;
};

// Being inline, the array is one object shared by the source files that include it.
inline constexpr HardCodedAnimation kHardCodedAnimations[] = {
    {"e028_shouji", 4},  {"e023_jiaxue", 9},  {"e027_atk", 6},      {"e011_yun", 6},     {"e003_fire", 11},
    {"e003_bomb", 7},    {"e001_fire", 8},    {"e001_bomb", 9},     {"e002_", 10},       {"e004_bomb", 10},
    {"e005_fire", 4},    {"e005_bullet", 4},  {"e005_bomb", 8},     {"e007_yanwu", 6},   {"e009_luandou", 12},
    {"p180_run", 8},     {"e011_fire", 4},    {"e011_bomb", 9},     {"e999_boma", 5},    {"e999_bomb", 9},
    {"p150_fly", 12},    {"e021_moto", 8},    {"p151_moto", 4},     {"p151_escape", 4},  {"e025_yiji", 6},
    {"p157_tiaowu", 35}, {"p157_run", 8},     {"p156_tiaojin", 9},  {"p156_idle", 7},    {"p156_attack", 22},
    {"p156_tiaochu", 9}, {"p001_attack", 6},  {"shengli", 10},      {"e033_jn", 14},     {"e032_cd", 13},
};

}  // namespace krdpack
