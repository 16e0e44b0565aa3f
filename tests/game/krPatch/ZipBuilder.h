// Builds ZIP archives for the unpacker's tests with minizip's writer, including archives whose
// headers lie (a stored size or attribute chosen by the test).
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

}  // namespace krpatchtest
