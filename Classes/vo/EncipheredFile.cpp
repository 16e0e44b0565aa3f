#include "vo/EncipheredFile.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "tools/TAesClass.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

SaveKey EncipheredFile::KeyFromText(std::string_view text) {
    SaveKey key{};
    std::memcpy(key.data(), text.data(), text.size() < key.size() ? text.size() : key.size());
    return key;
}

std::vector<uint8_t> EncipheredFile::Encode(const ByteRecord& plain, std::size_t fileSize, const SaveKey& key) {
    TAesClass aes;
    aes.InitializePrivateKey(static_cast<unsigned>(key.size()), key.data());
    std::vector<uint8_t> image((plain.size() / 16 + 2) * 16 > fileSize ? (plain.size() / 16 + 2) * 16 : fileSize, 0);
    int written = aes.OnAesEncrypt(plain.data(), static_cast<unsigned>(plain.size()), image.data());
    if (written <= 0 || static_cast<std::size_t>(written) > fileSize) return {};
    image.resize(fileSize);
    return image;
}

ByteRecord EncipheredFile::Decode(const uint8_t* data, std::size_t size, std::size_t fileSize, std::size_t recordSize,
                                  const SaveKey& key) {
    std::vector<uint8_t> image(fileSize, 0);
    std::memcpy(image.data(), data, size < fileSize ? size : fileSize);
    std::vector<uint8_t> output(fileSize, 0);
    TAesClass aes;
    aes.InitializePrivateKey(static_cast<unsigned>(key.size()), key.data());
    // The reported plain length comes from the file's own trailer and is not trusted.
    aes.OnAesUncrypt(image.data(), static_cast<unsigned>(fileSize), output.data());
    return ByteRecord(output.data(), output.size(), recordSize);
}

EncipheredFile::Status EncipheredFile::Read(const std::string& path, std::size_t fileSize, const SaveKey& key,
                                            ByteRecord& plain) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) return Status::Missing;
        engine::Log::error("save file %s cannot be opened: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    std::vector<uint8_t> image(fileSize, 0);
    std::size_t got = std::fread(image.data(), 1, fileSize, file.get());
    if (std::ferror(file.get())) {
        engine::Log::error("save file %s cannot be read: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    if (got < fileSize) engine::Log::warn("save file %s holds %zu of %zu bytes; the rest reads as zero", path.c_str(), got, fileSize);
    plain = Decode(image.data(), got, fileSize, plain.size(), key);
    return Status::Loaded;
}

bool EncipheredFile::Write(const std::string& path, const ByteRecord& plain, std::size_t fileSize, const SaveKey& key) {
    std::vector<uint8_t> image = Encode(plain, fileSize, key);
    if (image.empty()) return false;
    return engine::FileUtils::writeFileAtomically(path, image.data(), image.size());
}
