#include "tools/StringUtil.h"

#include <algorithm>
#include <cctype>

namespace tools {

namespace {
constexpr const char* kTrimmed = " \t\r";
}

const std::string StringUtil::BLANK;

void StringUtil::trim(std::string& str, bool left, bool right) {
    if (right) str.erase(str.find_last_not_of(kTrimmed) + 1);
    if (left) str.erase(0, std::min(str.find_first_not_of(kTrimmed), str.size()));
}

std::vector<std::string> StringUtil::split(const std::string& str, const std::string& delims, unsigned int maxSplits) {
    std::vector<std::string> pieces;
    pieces.reserve(maxSplits ? maxSplits + 1 : 10);
    std::size_t start = 0;
    unsigned int splits = 0;
    while (true) {
        const std::size_t pos = str.find_first_of(delims, start);
        if (pos == start) {
            // A delimiter where a piece would start: nothing to add.
        } else if (pos == std::string::npos || (maxSplits && splits == maxSplits)) {
            pieces.push_back(str.substr(start));
            break;
        } else {
            pieces.push_back(str.substr(start, pos - start));
        }
        if (pos == std::string::npos) break;
        start = str.find_first_not_of(delims, pos + 1);
        ++splits;
    }
    return pieces;
}

void StringUtil::toLowerCase(std::string& str) {
    for (char& c : str) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void StringUtil::toUpperCase(std::string& str) {
    for (char& c : str) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool StringUtil::startsWith(const std::string& str, const std::string& pattern, bool lowerCase) {
    if (pattern.empty() || pattern.size() > str.size()) return false;
    std::string head = str.substr(0, pattern.size());
    if (lowerCase) toLowerCase(head);
    return head == pattern;
}

bool StringUtil::endsWith(const std::string& str, const std::string& pattern, bool lowerCase) {
    if (pattern.empty() || pattern.size() > str.size()) return false;
    std::string tail = str.substr(str.size() - pattern.size());
    if (lowerCase) toLowerCase(tail);
    return tail == pattern;
}

std::string StringUtil::standardisePath(const std::string& init) {
    std::string path = init;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

void StringUtil::splitFilename(const std::string& qualifiedName, std::string& outBasename, std::string& outPath) {
    std::string path = qualifiedName;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        outPath.clear();
        outBasename = qualifiedName;
    } else {
        outBasename = path.substr(slash + 1);
        outPath = path.substr(0, slash + 1);
    }
}

void StringUtil::splitBaseFilename(const std::string& fullName, std::string& outBasename, std::string& outExtension) {
    const std::size_t dot = fullName.find_last_of('.');
    if (dot == std::string::npos) {
        outExtension.clear();
        outBasename = fullName;
    } else {
        outExtension = fullName.substr(dot + 1);
        outBasename = fullName.substr(0, dot);
    }
}

void StringUtil::splitFullFilename(const std::string& qualifiedName, std::string& outBasename,
                                   std::string& outExtension, std::string& outPath) {
    std::string file;
    splitFilename(qualifiedName, file, outPath);
    splitBaseFilename(file, outBasename, outExtension);
}

bool StringUtil::match(const std::string& str, const std::string& pattern, bool caseSensitive) {
    std::string s = str;
    std::string p = pattern;
    if (!caseSensitive) {
        toLowerCase(s);
        toLowerCase(p);
    }
    // Greedy walk with one backtrack point: on a mismatch after a "*", the star takes one more
    // character of the string and the rest of the pattern is tried again from there.
    std::size_t si = 0, pi = 0;
    std::size_t star = std::string::npos, starMatch = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            starMatch = si;
        } else if (pi < p.size() && p[pi] == s[si]) {
            ++pi;
            ++si;
        } else if (star != std::string::npos) {
            pi = star + 1;
            si = ++starMatch;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace tools
