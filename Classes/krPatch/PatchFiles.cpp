/*
 * Reads and writes the patch downloader's small text files. List reading goes through one line
 * reader whose callback decides when to stop, and numbers are parsed leniently in one place. Both
 * writers hand their complete text to a single file-writing helper.
 */
#include "krPatch/PatchFiles.h"

#include "engine/FileUtils.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Reads lines of the file in order and hands each (numbered from 1) to `take` until it returns false.
template <class Take>
bool readLines(const std::string& path, Take take) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Emptied rather than skipped, so later lines keep their numbers and the skip counts stay
        // right.
        if (line.size() > kMaxPatchLineBytes) line.clear();
        if (!take(number, std::move(line))) break;
        line.clear();
    }
    return true;
}

// Leading blanks and trailing text are accepted, so "12abc" gives 12; "3000000000" is clamped to
// 2147483647. Without digits it fails and leaves the value alone.
bool parseInt(const std::string& text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return false;
    value = static_cast<int>(parsed < INT_MIN ? INT_MIN : parsed > INT_MAX ? INT_MAX : parsed);
    return true;
}

bool writeText(const std::string& path, const std::string& text) {
    return engine::FileUtils::writeFileAtomically(path, text.data(), text.size());
}

}  // namespace

bool SplitPatchInfo(std::string_view line, std::string& name, int& size, std::string& md5) {
    name.clear();
    md5.clear();
    size = 0;
    const std::size_t first = line.find(',');
    // For "a.zip,120,abc" the commas are at 5 and 9, so the size is the 3 characters from 6. Any
    // further comma stays in the md5 field.
    const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos) return false;
    if (!parseInt(std::string(line.substr(first + 1, second - first - 1)), size)) return false;
    name = line.substr(0, first);
    md5 = line.substr(second + 1);
    return true;
}

bool ReadPatchInfo(const std::string& path, std::string& name, int& size, std::string& md5) {
    std::string first;
    const bool read = readLines(path, [&](int, std::string line) {
        first = std::move(line);
        return false;
    });
    // An unreadable file leaves the outputs untouched; an empty one fails in the split, which
    // clears them.
    return read && SplitPatchInfo(first, name, size, md5);
}

bool WritePatchInfo(const std::string& path, std::string_view name, int size, std::string_view md5) {
    // The name must hold no comma, or the fields shift when the record is read back.
    return writeText(path, std::string(name) + ',' + std::to_string(size) + ',' + std::string(md5));
}

int ReadPatchVer(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    int version = -1;
    if (!in || !std::getline(in, text) || !parseInt(text, version)) return -1;
    return version;
}

bool WritePatchVer(const std::string& path, int version) { return writeText(path, std::to_string(version)); }

std::vector<std::string> needPatchFiles(const std::string& path, int skip) {
    std::vector<std::string> lines;
    readLines(path, [&](int number, std::string line) {
        // Lines count from 1, so skip = 2 starts at the third line and 0 keeps them all.
        if (number > skip) lines.push_back(std::move(line));
        return true;
    });
    return lines;
}

std::string nextNeedPatchFileInfo(const std::string& path, int skip) {
    std::string next;
    readLines(path, [&](int number, std::string line) {
        if (number <= skip) return true;
        next = std::move(line);
        return false;
    });
    return next;
}

void myLog(const char* text) {
    // Written as it stands: percent signs are not interpreted and no line end is added.
    if (text) std::fputs(text, stdout);
}
