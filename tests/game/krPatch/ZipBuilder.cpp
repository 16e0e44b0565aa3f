/*
 * Writes small ZIP archives entry by entry with minizip and reads files back as bytes. An entry
 * without a declared size is deflated and minizip fills in its header; one with a declared size is
 * stored raw, with that size and a CRC computed here from the real bytes.
 */
#include "game/krPatch/ZipBuilder.h"

#include <zip.h>

#include <fstream>
#include <sstream>

namespace krpatchtest {

namespace {

// CRC-32 (IEEE, reflected), bit by bit: the archives here are small.
uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones for a set low bit and zero otherwise, so the polynomial is
        // mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info{};
        info.external_fa = entry.externalAttributes;
        // Zero is a declared size too; only a negative value means none.
        const bool lie = entry.declaredSize >= 0;
        // A stored (method 0) raw entry lets the header carry any size and CRC.
        ok = ok && zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           lie ? 0 : Z_DEFLATED, lie ? 0 : Z_DEFAULT_COMPRESSION, lie ? 1 : 0,
                                           1) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) == ZIP_OK;
        if (lie) {
            ok = ok && zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(entry.declaredSize), crc32Of(entry.bytes)) ==
                           ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    // zipClose stands first so that the handle is released even when an entry failed; with ok in
    // front, && would skip it.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace krpatchtest
