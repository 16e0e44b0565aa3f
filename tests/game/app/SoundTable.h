// Writes a small sound table (data/Sound.KRD) into a resource folder and loads the catalogue.
#pragma once

#include "support/TempDir.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace shelltest {

// Rows of (sound id, file name), in the table file's layout: "KRD", an int32 and a string
// header, then rows of id, name and file, all little-endian with int32-prefixed strings.
inline std::string soundTableBytes(const std::vector<std::pair<int, std::string>>& rows) {
    std::string bytes = "KRD";
    auto putInt = [&bytes](int32_t v) {
        for (int k = 0; k < 4; ++k) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    };
    auto putString = [&](const std::string& s) {
        putInt(static_cast<int32_t>(s.size()));
        bytes += s;
    };
    putInt(1);
    putString("sound");
    for (const auto& [id, file] : rows) {
        putInt(id);
        putString("sound " + std::to_string(id));
        putString(file);
    }
    return bytes;
}

}  // namespace shelltest
