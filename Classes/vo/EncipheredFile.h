// The save files' common form: one record enciphered with the game's AES file cipher, then
// zeros up to a fixed file size. Reading tells a missing file from one that exists but cannot
// be read; writing goes through a temporary file and a rename, so a crash keeps the old file.
#pragma once

#include "vo/ByteRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using SaveKey = std::array<uint8_t, 16>;

class EncipheredFile {
public:
    enum class Status { Loaded, Missing, Unreadable };

    // The key bytes of a key text: its first 16 bytes, zero-padded.
    static SaveKey KeyFromText(std::string_view text);

    // Reads up to `fileSize` bytes (a short file counts the rest as zero) and deciphers the record;
    // `plain` gets the first `recordSize` bytes of the output. `plain` is untouched unless Loaded.
    static Status Read(const std::string& path, std::size_t fileSize, const SaveKey& key, ByteRecord& plain);
    // Enciphers the record, pads to `fileSize` and replaces the file atomically.
    static bool Write(const std::string& path, const ByteRecord& plain, std::size_t fileSize, const SaveKey& key);

    // The file image of a record, and the record of a file image; the two halves of Write and Read.
    static std::vector<uint8_t> Encode(const ByteRecord& plain, std::size_t fileSize, const SaveKey& key);
    static ByteRecord Decode(const uint8_t* data, std::size_t size, std::size_t fileSize, std::size_t recordSize,
                             const SaveKey& key);
};
