#include "vo/EncipheredFile.h"

#include "engine/FileUtils.h"
#include "tools/TAesClass.h"

#include <algorithm>
#include <cstring>

SaveKey EncipheredFile::KeyFromText(std::string_view text) {
    SaveKey key{};
    std::memcpy(key.data(), text.data(), text.size() < key.size() ? text.size() : key.size());
    return key;
}

std::vector<uint8_t> EncipheredFile::Encode(const ByteRecord& plain, std::size_t fileSize, const SaveKey& key) {
    const std::size_t cipherSize = (plain.size() + 15) / 16 * 16 + 16;
    if (cipherSize > fileSize) return {};
    TAesClass aes;
    aes.InitializePrivateKey(static_cast<unsigned>(key.size()), key.data());
    std::vector<uint8_t> image(fileSize, 0);
    if (aes.OnAesEncrypt(plain.data(), static_cast<unsigned>(plain.size()), image.data()) <= 0) return {};
    return image;
}

ByteRecord EncipheredFile::Decode(const uint8_t* data, std::size_t size, std::size_t fileSize, std::size_t recordSize,
                                  const SaveKey& key) {
    // The blocks are independent (ECB), so deciphering only those that hold the record gives
    // the record the whole file would; the trailer's length is not trusted, so it is not read.
    const std::size_t blocks = std::min((recordSize + 15) / 16 * 16, fileSize / 16 * 16);
    std::vector<uint8_t> image(blocks, 0);
    std::memcpy(image.data(), data, std::min(size, blocks));
    std::vector<uint8_t> output(blocks, 0);
    TAesClass aes;
    aes.InitializePrivateKey(static_cast<unsigned>(key.size()), key.data());
    aes.OnAesUncrypt(image.data(), static_cast<unsigned>(blocks), output.data());
    return ByteRecord(output.data(), output.size(), recordSize);
}

bool EncipheredFile::Intact(const uint8_t* data, std::size_t size, std::size_t fileSize, std::size_t recordSize,
                            const SaveKey& key) {
    const std::size_t cipherSize = (recordSize + 15) / 16 * 16 + 16;
    if (size != fileSize || cipherSize > fileSize) return false;
    if (std::any_of(data + cipherSize, data + size, [](uint8_t b) { return b != 0; })) return false;
    std::vector<uint8_t> output(cipherSize, 0);
    TAesClass aes;
    aes.InitializePrivateKey(static_cast<unsigned>(key.size()), key.data());
    // Under another key, or damaged, the trailer block deciphers to noise: its length word and
    // twelve zero bytes hold by chance once in 2^128.
    if (aes.OnAesUncrypt(data, static_cast<unsigned>(cipherSize), output.data()) != static_cast<int>(recordSize))
        return false;
    return std::all_of(output.end() - 12, output.end(), [](uint8_t b) { return b == 0; });
}

EncipheredFile::Status EncipheredFile::Read(const std::string& path, std::size_t fileSize, const SaveKey& key,
                                            ByteRecord& plain) {
    std::vector<uint8_t> image;
    const auto whole = [&](const std::vector<uint8_t>& bytes) {
        return Intact(bytes.data(), bytes.size(), fileSize, plain.size(), key);
    };
    const Status status = SavedFile::Read(path, fileSize, whole, image);
    if (status == Status::Loaded) plain = Decode(image.data(), image.size(), fileSize, plain.size(), key);
    return status;
}

bool EncipheredFile::Write(const std::string& path, const ByteRecord& plain, std::size_t fileSize, const SaveKey& key) {
    std::vector<uint8_t> image = Encode(plain, fileSize, key);
    if (image.empty()) return false;
    return engine::FileUtils::writeFileAtomically(path, image.data(), image.size());
}
