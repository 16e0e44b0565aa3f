// Utility singleton of the server link: save-file names and writable-folder paths.
// Paths follow the writable folder in force at each call.
#pragma once

#include <string>
#include <string_view>

class CMyUtils {
public:
    static CMyUtils* Instance();

    // 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
    static std::string md5hashfile(std::string_view text);
    // The writable folder followed directly by the name (no separator added).
    std::string getFullPathFromWritablePathForGame(std::string_view name) const;
    // True for a regular file (a folder of that name is no file).
    static bool isFileExist(const std::string& path);

private:
    CMyUtils() = default;
};
