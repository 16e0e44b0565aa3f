// Utility singleton of the server link: the game's writable folder, full paths in it, a
// file-exists test and the MD5 hex digest that every token and save-file name uses.
// The writable folder is read from the engine on every call, so a later setWritablePath counts.
#pragma once

#include <string>
#include <string_view>

class CMyUtils {
public:
    static CMyUtils* Instance();

    std::string getWritablePathForGame() const;
    // The writable folder followed directly by the name (no separator added).
    std::string getFullPathFromWritablePathForGame(std::string_view name) const;
    // True for a regular file (a folder of that name is no file).
    static bool isFileExist(const std::string& path);
    // 32 lower-case hexadecimal digits of the MD5 of the text's bytes (the text, not a file).
    static std::string md5hashfile(std::string_view text);

    // Folders are never made here and nothing is copied: these report false without trying.
    bool CreateFolderAtWritablePathForGame(const std::string& name) const;
    bool CreateFolder(const std::string& path) const;
    bool copyResourceTo(const std::string& from, const std::string& to, const std::string& name) const;

private:
    CMyUtils() = default;
};
