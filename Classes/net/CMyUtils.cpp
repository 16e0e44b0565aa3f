/*
 * Joins paths, tests files with stat and hashes a text in one MD5 pass. The singleton keeps no
 * state of its own.
 */
#include "net/CMyUtils.h"

#include "engine/FileUtils.h"
#include "tools/MD5.h"

#include <cstdio>
#include <sys/stat.h>

CMyUtils* CMyUtils::Instance() {
    static CMyUtils s_instance;
    return &s_instance;
}

std::string CMyUtils::getWritablePathForGame() const { return engine::FileUtils::getInstance().writablePath(); }

std::string CMyUtils::getFullPathFromWritablePathForGame(std::string_view name) const {
    return getWritablePathForGame() + std::string(name);
}

bool CMyUtils::isFileExist(const std::string& path) {
    struct stat info {};
    // The mode is read only after stat has succeeded, so a missing path gives false without
    // looking at it.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string CMyUtils::md5hashfile(std::string_view text) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>(text.data()), static_cast<uint32_t>(text.size()));
    MD5Final(&context);
    std::string hex;
    // Room for two digits and the closing zero. The padding keeps the digest at 32 characters: a
    // byte of 10 becomes 0a.
    char digits[3];
    for (unsigned char byte : context.digest) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

bool CMyUtils::CreateFolderAtWritablePathForGame(const std::string& /*name*/) const { return false; }

bool CMyUtils::CreateFolder(const std::string& /*path*/) const { return false; }

bool CMyUtils::copyResourceTo(const std::string& /*from*/, const std::string& /*to*/, const std::string& /*name*/) const {
    return false;
}
