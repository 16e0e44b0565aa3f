#include "vo/EncipheredFile.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "tools/TAesClass.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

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

std::string EncipheredFile::SetAsideName(const std::string& path) {
    std::string name = path + ".damaged";
    for (int n = 1; std::filesystem::symlink_status(name).type() != std::filesystem::file_type::not_found; ++n)
        name = path + ".damaged" + std::to_string(n);
    return name;
}

EncipheredFile::Status EncipheredFile::Read(const std::string& path, std::size_t fileSize, const SaveKey& key,
                                            ByteRecord& plain) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) return Status::Missing;
        engine::Log::error("save file %s cannot be opened: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    // One byte more than the file should hold tells a long file from a whole one.
    std::vector<uint8_t> image(fileSize + 1, 0);
    const std::size_t got = std::fread(image.data(), 1, image.size(), file.get());
    if (std::ferror(file.get())) {
        engine::Log::error("save file %s cannot be read: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    file.reset();
    if (!Intact(image.data(), got, fileSize, plain.size(), key)) {
        const std::string kept = SetAsideName(path);
        if (std::rename(path.c_str(), kept.c_str()) != 0) {
            engine::Log::error("save file %s is damaged and cannot be set aside: %s", path.c_str(),
                               std::strerror(errno));
            return Status::Unreadable;
        }
        engine::Log::error("save file %s is damaged (%zu bytes); kept as %s", path.c_str(), got, kept.c_str());
        return Status::SetAside;
    }
    plain = Decode(image.data(), got, fileSize, plain.size(), key);
    return Status::Loaded;
}

bool EncipheredFile::Write(const std::string& path, const ByteRecord& plain, std::size_t fileSize, const SaveKey& key) {
    std::vector<uint8_t> image = Encode(plain, fileSize, key);
    if (image.empty()) return false;
    return engine::FileUtils::writeFileAtomically(path, image.data(), image.size());
}
