/*
 * Loads a save file whole into memory and lets the caller's predicate judge it. A rejected file is
 * renamed, so the next read of that path finds nothing there and reports Missing.
 */
#include "vo/SavedFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace SavedFile {

std::string SetAsideName(const std::string& path) {
    std::string name = path + ".damaged";
    // symlink_status does not follow links, so even a dangling link counts as a taken name. With
    // ".damaged" and ".damaged1" present, the loop stops at ".damaged2".
    for (int n = 1; std::filesystem::symlink_status(name).type() != std::filesystem::file_type::not_found; ++n)
        name = path + ".damaged" + std::to_string(n);
    return name;
}

Status Read(const std::string& path, std::size_t fileSize, const std::function<bool(const std::vector<uint8_t>&)>& whole,
            std::vector<uint8_t>& image) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) return Status::Missing;
        engine::Log::error("save file %s cannot be opened: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    // With fileSize 100, a 150-byte file yields 101 bytes and a 40-byte one 40, so the predicate
    // can judge by length alone.
    image.assign(fileSize + 1, 0);
    const std::size_t got = std::fread(image.data(), 1, image.size(), file.get());
    if (std::ferror(file.get())) {
        engine::Log::error("save file %s cannot be read: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    // Closes the stream before the file may be renamed.
    file.reset();
    image.resize(got);
    if (whole(image)) return Status::Loaded;
    const std::string kept = SetAsideName(path);
    if (std::rename(path.c_str(), kept.c_str()) != 0) {
        engine::Log::error("save file %s is damaged and cannot be set aside: %s", path.c_str(), std::strerror(errno));
        return Status::Unreadable;
    }
    engine::Log::error("save file %s is damaged (%zu bytes); kept as %s", path.c_str(), got, kept.c_str());
    return Status::SetAside;
}

}  // namespace SavedFile
