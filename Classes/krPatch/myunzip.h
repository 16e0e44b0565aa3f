// Unpacks a patch archive (ZIP, through minizip) into the patch folder.
// Every entry name is checked before anything is written: one that would leave the folder, or is
// too long, fails the whole archive. Entries are streamed in chunks under a cap on the total
// size, and what was written must match the entry's header (size and CRC).
#pragma once

#include <cstdint>
#include <string>

class myunzip {
public:
    // Largest total of uncompressed bytes one archive may unpack to.
    static constexpr uint64_t kDefaultMaxTotalBytes = uint64_t{256} << 20;

    // Unpacks into the patch folder of the writable folder.
    myunzip();
    // Unpacks into `root` (made if missing), with its own cap.
    explicit myunzip(std::string root, uint64_t maxTotalBytes = kDefaultMaxTotalBytes);

    // True when every entry was extracted. An archive that cannot be opened, holds a refused
    // entry or exceeds the cap gives false; entries extracted before a failure stay.
    bool unZIPFile(const std::string& path);
    // Entries (files and folders) extracted by the last run.
    int extractedCount() const { return m_iCount; }

private:
    bool checkEntries(void* archive) const;
    bool readFile(void* archive);
    // The folder below the root for a relative folder name, made if needed; "" when it cannot be
    // made or a link lies on the way (it could point out of the root).
    std::string makeFolder(const std::string& relative) const;

    int m_iCount = 0;
    std::string m_root;
    uint64_t m_maxTotalBytes;
    uint64_t m_written = 0;
};
