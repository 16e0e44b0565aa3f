// The tutorial's steps as its saved file holds them, read apart from the record in memory: what a
// relaunch would resume from.
#pragma once

#include "view/Teaching/CTeachingData.h"

#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// "town/pre-battle/battle" current steps of the saved "Teaching" file, or "no file" when there is
// none of the right size.
inline std::string SavedTutorialSteps() {
    std::ifstream in(CTeachingData::FilePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() != CTeachingData::kFileBytes) return "no file";
    auto at = [&](int index) { return std::to_string(static_cast<unsigned char>(bytes[4 * static_cast<std::size_t>(index)])); };
    return at(0) + "/" + at(26) + "/" + at(52);
}

}  // namespace testsupport
