// The patch downloader's text files: the patch list "patch.lst" (lines "name,size,md5"), the
// patch record "patch.info" (one such line, no line end) and the version file (one integer).
// Every function takes the file's full path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Longest list line read, in bytes; a longer line still counts as a line but reads as "".
inline constexpr std::size_t kMaxPatchLineBytes = 1024;

// Splits "name,size,md5" at its commas; the size is decimal (clamped into int). False, with the
// outputs emptied, when the line has fewer than three fields or the size is not a number.
bool SplitPatchInfo(std::string_view line, std::string& name, int& size, std::string& md5);
// The first line of a patch list, split; false when the file cannot be read or the line is malformed.
bool ReadPatchInfo(const std::string& path, std::string& name, int& size, std::string& md5);
// Replaces the record with "name,size,md5"; false when the file cannot be written.
bool WritePatchInfo(const std::string& path, std::string_view name, int size, std::string_view md5);
// The version in the file, or -1 when it cannot be opened or holds no integer.
int ReadPatchVer(const std::string& path);
bool WritePatchVer(const std::string& path, int version);
// Every line after the first `skip` ones, line ends ("\n" or "\r\n") removed; empty when the
// file cannot be opened.
std::vector<std::string> needPatchFiles(const std::string& path, int skip);
// The first line after the first `skip` ones, or "" when there is none or the file cannot be opened.
std::string nextNeedPatchFileInfo(const std::string& path, int skip);
// Prints the text to standard output.
void myLog(const char* text);
