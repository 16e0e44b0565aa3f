// Path helpers of the patch downloader, and the checks that keep names from the patch server
// (list lines, archive entries) inside the patch folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The folder, then the name; a "/" goes between them unless the folder already ends in "/" or "\".
// An empty folder gives the name as it is.
std::string JointPath(std::string_view folder, std::string_view name);
// The part before the last "/" or "\", or the whole path when it has neither.
std::string getPath(std::string_view path);
// The part after the last "/" or "\", or the whole path when it has neither.
std::string getFileName(std::string_view path);

// The folder below `writable` that everything a patch brings goes into: the archives as
// downloaded and what they unpack to. The saves, the tutorial record and the user defaults
// beside it are out of a patch's reach.
std::string PatchFolder(std::string_view writable);

// Longest archive entry or patch-list name accepted, in bytes.
inline constexpr std::size_t kMaxPatchNameBytes = 255;

// A name from the patch list, used in a URL and as a local path: relative segments of
// [A-Za-z0-9._-] joined by "/", none empty, "." or "..".
bool IsPlainPatchName(std::string_view name);
// An archive entry name that stays below the folder it is unpacked into: relative, "/"-separated,
// no "..", backslash, drive colon or control byte; a trailing "/" (a folder entry) is allowed.
bool IsSafeEntryName(std::string_view name);
