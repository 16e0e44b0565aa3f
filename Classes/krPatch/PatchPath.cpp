/*
 * Joins and splits local paths, and decides whether a name from outside may become a path. The
 * splitters cut at "/" or "\", while both name checks walk the name through eachSegment, which
 * knows only "/", so each check has to refuse a backslash by its own character rule. Nothing here
 * touches the disk or keeps state.
 */
#include "krPatch/PatchPath.h"

#include <algorithm>

namespace {

constexpr std::string_view kSeparators = "/\\";

// Calls visit on each "/"-separated segment; stops with false at the first it refuses.
template <class Visit>
bool eachSegment(std::string_view name, Visit visit) {
    std::size_t start = 0;
    // The bound includes name.size(), so a trailing "/" still yields its empty last segment: "a/"
    // gives "a", then "" with the last flag set.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (!visit(name.substr(start, end - start), end == name.size())) return false;
        start = end + 1;
    }
    return true;
}

bool isPortableChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

std::string JointPath(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    if (!folder.empty() && kSeparators.find(folder.back()) == std::string_view::npos) joined += '/';
    joined += name;
    return joined;
}

std::string getPath(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return std::string(last == std::string_view::npos ? path : path.substr(0, last));
}

std::string getFileName(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string PatchFolder(std::string_view writable) { return JointPath(writable, "patch/"); }

bool IsPlainPatchName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPatchNameBytes) return false;
    return eachSegment(name, [](std::string_view segment, bool) {
        return !segment.empty() && segment != "." && segment != ".." &&
               std::all_of(segment.begin(), segment.end(), isPortableChar);
    });
}

bool IsSafeEntryName(std::string_view name) {
    // front() on an empty view is undefined, so the empty test has to come first.
    if (name.empty() || name.size() > kMaxPatchNameBytes || name.front() == '/') return false;
    const bool refusedByte = std::any_of(name.begin(), name.end(), [](char c) {
        // Plain char may be signed; without the cast a UTF-8 byte such as 0xE5 would be negative
        // and count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '\\' || c == ':';
    });
    if (refusedByte) return false;
    // Only the last segment may be empty: the trailing "/" of a folder entry.
    return eachSegment(name, [](std::string_view segment, bool last) {
        return (last || !segment.empty()) && segment != "." && segment != "..";
    });
}
