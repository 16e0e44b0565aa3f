// Builds ZIP archives for the patch tests with minizip's writer, including archives whose
// headers lie (a stored size or attribute chosen by the test), and reads files back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krpatchtest {

struct ZipEntry {
    std::string name;
    std::string bytes;
    unsigned long externalAttributes = 0;  // 0x10: the MS-DOS folder bit
    // When set, the entry is stored raw with this uncompressed size in its header instead of the real one.
    int64_t declaredSize = -1;
};

// Writes the archive to `path`; false when minizip refuses.
bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);
// The whole file's bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);

}  // namespace krpatchtest
